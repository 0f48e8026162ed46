#pragma once

#include "Base/Event.h"

#include <string>

namespace Vesperloom {

class HomeSceneContext;
class RectTransform;
struct PieceDefinition;
struct Vec2;

/// "EDIT PROFILE": a draft of the player's name and avatar, which only SAVE applies.
class ProfileEditorModal {
public:
    explicit ProfileEditorModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

    /// Starts a new draft from the profile.
    void ShowProfileEditor();

private:
    void BuildProfileEditorContent();
    void BuildPortrait(RectTransform& card) const;
    void BuildNameField(RectTransform& card);
    void BuildAvatarChoices();
    void BuildAvatarChoice(const PieceDefinition& creature, Vec2 anchor);
    void SaveProfileDraft();

    HomeSceneContext& home;
    std::string profileDraftName;
    std::string profileDraftAvatarId;
    Subscription typing;
};

} // namespace Vesperloom
