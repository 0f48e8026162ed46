/*
 * Composes the toolkit's factories into pieces for the modals' contents. A call adds its objects
 * under the parent or list it is given and keeps nothing, so the order of the pieces is up to the
 * caller. Where an avatar or the widest sprite is missing, the piece is still built, only plainer.
 */
#include "Presentation/Home/ModalUi.h"

#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/RuntimeDrivenRectTransform.h"

#include <fmt/core.h>

namespace Vesperloom::ModalUi {

namespace {

// A size of 25 may shrink to 18 before the ellipsis sets in.
constexpr float SmallestLabelShare = 0.72f;

} // namespace

UiText& Line(std::string_view name, RectTransform& parent, std::string_view text, const Anchors& place, float size,
             Color tint, TextAlignment alignment)
{
    return PremiumUiFactory::Label(name, parent, text, place,
                                   {.Size = size,
                                    .Tint = tint,
                                    .Alignment = alignment,
                                    .Bold = true,
                                    .MinSize = size * SmallestLabelShare,
                                    .Ellipsis = true});
}

void AvatarCard(std::string_view name, RectTransform& parent, const Anchors& place, const PieceDefinition* avatar,
                float avatarSize)
{
    auto& card = PremiumUiFactory::SquareCard(name, parent, place);
    if (avatar)
        CreaturePortrait::Build("AvatarBody", card, {{0.5f, 0.54f}, Square(avatarSize)}).Show(*avatar);
}

RectTransform& RowSurface(std::string_view name, RectTransform& list, float height)
{
    SpriteRef sprite = GameUiSkin::UltraWidePanel();
    if (!sprite)
        sprite = GameUiSkin::MediumPanel();
    if (!sprite)
        sprite = GameUiSkin::Panel();

    auto& slot = UiFactory::ListRow(fmt::format("{}LayoutSlot", name), list, height);
    auto& surface = PremiumUiFactory::FitInSlot(name, slot, sprite);
    // Keeps a modal's template from moving the surface, which is already fitted into its slot.
    surface.Object().AddComponent<RuntimeDrivenRectTransform>();
    return surface;
}

} // namespace Vesperloom::ModalUi
