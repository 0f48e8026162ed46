/*
 * Puts a creature's picture and face onto a UI image. Build makes a circle image and passes it to
 * Replace, which squares it and adds the component; Show then dresses it.
 */
#include "Presentation/Toolkit/CreaturePortrait.h"

#include "Core/PieceCatalogSO.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/KawaiiFaceUiFactory.h"
#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

CreaturePortrait& CreaturePortrait::Build(std::string_view name, RectTransform& parent, const Pin& place)
{
    return Replace(UiFactory::CircleImage(name, parent, place), place.Size.X);
}

CreaturePortrait& CreaturePortrait::Replace(UiImage& image, float size)
{
    image.Rect().SizeDelta = Square(size);
    image.PreserveAspect = true;
    return image.Object().AddComponent<CreaturePortrait>(image);
}

CreaturePortrait& CreaturePortrait::Show(const PieceDefinition& definition, const PortraitOptions& options)
{
    const SpriteRef art = AppBootstrapper::EnsureRuntime().ResolveCreatureBody(definition, options.SetId);
    body.Picture = art ? art : RuntimeSpriteLibrary::Circle();
    // A stated tint wins. Otherwise art keeps its own colours under white, and the plain disc
    // takes the body colour.
    body.Tint = options.Tint.value_or(art ? White : definition.BodyColor);

    // The handle is emptied first, so a portrait shown without a face does not keep one that is
    // gone.
    if (const auto old = std::exchange(face, nullptr))
        old->Object().Destroy();
    if (options.HasFace)
        face = KawaiiFaceUiFactory::Build(options.FaceName, Rect(), Rect().SizeDelta.X, definition);
    return *this;
}

} // namespace Vesperloom
