#pragma once

#include "Engine/Scene/Component.h"

namespace Vesperloom {

/// Tells the game when the player has left it. Losing focus counts as a pause, but regaining it is no resume.
class AndroidLifecycleHandler : public Component {
public:
    Event<bool> PauseChanged;
    Event<> QuitRequested;

private:
    void Awake() override;

    Subscriptions listening;
};

} // namespace Vesperloom
