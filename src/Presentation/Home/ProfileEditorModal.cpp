/*
 * Lets the player change name and avatar on a draft held in two strings, and draws the editor from
 * that draft. Typing updates the drafted name; picking an avatar updates the drafted id and
 * rebuilds the whole content, in which the typed name comes back because it was stored already.
 * The draft is taken from the profile when the editor opens and written back when SAVE is pressed,
 * after which the profile is shown again. Until then nothing here writes to the profile.
 */
#include "Presentation/Home/ProfileEditorModal.h"

#include "Engine/Ui/InputField.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Infrastructure/AudioService.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Toolkit/CreaturePortrait.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

using GameUiSkin::MutedBrown;
using GameUiSkin::WarmBrown;
using PremiumUiFactory::Label;

constexpr std::size_t MaxTypedLength = 24;

/// Choices are spread evenly over two rows of up to six.
Vec2 ChoiceAnchor(int index, int count)
{
    // With 8 choices the first row holds 6, spaced by 0.156 from 0.11 to 0.89, and the second
    // holds 2: index 7 is number 1 in its row and lands at x = 0.89.
    constexpr int rowLength = 6;
    const bool firstRow = index < rowLength;
    const int inRow = std::min(firstRow ? count : count - rowLength, rowLength);
    // A row of one is centred on its own, as the spacing divides by `inRow - 1`, which would be
    // zero.
    const float x =
        inRow == 1 ? 0.5f : 0.11f + static_cast<float>(index % rowLength) * 0.78f / static_cast<float>(inRow - 1);
    return {x, firstRow ? 0.49f : 0.30f};
}

void BuildCheckMark(RectTransform& parent, Vec2 anchor, float size)
{
    auto& disc = UiFactory::CircleImage("Selected", parent, Pin{anchor, Square(size)}, {0.16f, 0.72f, 0.24f});
    // `from` and `to` are fractions of the disc, so the mark scales with it: at a size of 34,
    // -0.25 is 8.5 units left of the middle.
    const auto stroke = [&](std::string_view name, Vec2 from, Vec2 to, float degrees) {
        auto& image = UiFactory::Image(name, disc, {Middle, Middle, from * size, to * size},
                                       {.Picture = RuntimeSpriteLibrary::RoundedRect(), .RaycastTarget = false});
        image.Object().SetLocalRotation(degrees);
    };
    stroke("CheckShort", {-0.25f, -0.09f}, {-0.02f, 0.02f}, -42);
    stroke("CheckLong", {-0.05f, -0.08f}, {0.32f, 0.04f}, 45);
}

} // namespace

void ProfileEditorModal::ShowProfileEditor()
{
    AppBootstrapper& app = home.App();
    app.Audio().PlayUi();
    // The draft comes first, as BuildProfileEditorContent draws from it.
    profileDraftName = app.Profile().DisplayName();
    profileDraftAvatarId = app.Profile().AvatarPieceId();
    home.ShowModal(ModalTitles::ProfileEditor);
    BuildProfileEditorContent();
}

// Also runs after an avatar is picked, so it must not reset the draft: it clears the content and
// draws it anew from there.
void ProfileEditorModal::BuildProfileEditorContent()
{
    RectTransform& content = home.ModalContent();
    home.ClearModalContent();

    auto& card = PremiumUiFactory::Panel("EditIdentity", content, {{0, 0.7f}, {1, 0.98f}});
    BuildPortrait(card);
    BuildNameField(card);
    ModalUi::Line("Hint", card, "TAP TO EDIT", {{0.32f, 0.12f}, {0.92f, 0.31f}}, 22, MutedBrown, TextAlignment::Left);

    ModalUi::Line("AvatarSectionTitle", content, "CHOOSE YOUR AVATAR", {{0.08f, 0.6f}, {0.92f, 0.68f}}, 28, WarmBrown);
    BuildAvatarChoices();
    PremiumUiFactory::Button("SaveProfile", content, "SAVE", {{0.2f, 0.025f}, {0.8f, 0.13f}},
                             [this] { SaveProfileDraft(); },
                             {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 42});
    // Comes last, once the pieces that the template may move exist.
    home.ApplyModalTemplate();
}

void ProfileEditorModal::BuildPortrait(RectTransform& card) const
{
    // An id that the catalogue does not know gives null, and the saved avatar is shown in its
    // place.
    const PieceDefinition* drafted = home.App().PieceCatalog().GetById(profileDraftAvatarId);
    ModalUi::AvatarCard("EditPortrait", card, {{0.035f, 0.12f}, {0.275f, 0.88f}},
                        drafted ? drafted : home.App().Profile().GetAvatarDefinition(), 158);
}

void ProfileEditorModal::BuildNameField(RectTransform& card)
{
    constexpr Anchors line{{0.1f, 0.08f}, {0.9f, 0.92f}};
    constexpr auto left = TextAlignment::Left;

    auto& surface = PremiumUiFactory::InputFieldSurface("EditName", card, {{0.3f, 0.34f}, {0.96f, 0.76f}});
    auto& name =
        Label("Name", surface, profileDraftName, line,
              {.Size = 40, .Tint = WarmBrown, .Alignment = left, .Bold = true, .MinSize = 26, .Ellipsis = true});
    auto& placeholder = Label("Placeholder", surface, "PLAYER NAME", line,
                              {.Size = 32, .Tint = MutedBrown.WithAlpha(0.52f), .Alignment = left, .Bold = true});

    auto& field = surface.Object().AddComponent<InputField>(name, placeholder);
    field.CharacterLimit = MaxTypedLength;
    field.CaretColor = WarmBrown;
    field.SetText(profileDraftName);
    // Subscribed after SetText, so that filling the field in is not taken for typing. The draft
    // follows the field at every change, which is what lets a rebuild keep a name that is not
    // saved yet.
    typing = field.Changed.Subscribe([this](const std::string& text) { profileDraftName = text; });
}

void ProfileEditorModal::BuildAvatarChoices()
{
    std::vector<const PieceDefinition*> choices;
    for (const PieceDefinition& creature : home.App().PieceCatalog().Pieces()) {
        if (home.App().Profile().IsAvatarAvailable(creature.Id))
            choices.push_back(&creature);
    }
    // The choices are placed in a second pass, because an anchor depends on how many there are in
    // the end.
    const int count = static_cast<int>(choices.size());
    for (int index = 0; index < count; ++index)
        BuildAvatarChoice(*choices[index], ChoiceAnchor(index, count));
}

void ProfileEditorModal::BuildAvatarChoice(const PieceDefinition& creature, Vec2 anchor)
{
    // Captures the id by value, as the handler outlives this call. The rebuild moves the check
    // mark and brings the portrait up to date.
    const auto choose = [this, id = creature.Id] {
        profileDraftAvatarId = id;
        BuildProfileEditorContent();
    };
    auto& button = PremiumUiFactory::IconButton(fmt::format("DraftAvatar_{}", creature.Level), home.ModalContent(),
                                                PremiumIconKind::Collection, {anchor, Square(124)}, choose);
    CreaturePortrait::Replace(PremiumUiFactory::IconOf(button), 84).Show(creature);
    // Marks the drafted avatar, which may differ from the saved one.
    if (creature.Id == profileDraftAvatarId)
        BuildCheckMark(button, {0.82f, 0.82f}, 34);
}

void ProfileEditorModal::SaveProfileDraft()
{
    AppBootstrapper& app = home.App();
    app.Audio().PlayUi();
    // The order matters: the profile takes the draft, is then persisted, and after that a sync is
    // asked for. The profile modal reads the profile as it opens, so opening it any earlier would
    // show the old name and avatar.
    app.Profile().SetDisplayName(profileDraftName);
    app.Profile().SetAvatar(profileDraftAvatarId);
    app.Persist();
    app.Wallet().RequestSync();
    home.ShowProfile();
}

} // namespace Vesperloom
