#pragma once

namespace Vesperloom {

class HomeSceneContext;

/// The shared settings panel as the home screen shows it.
namespace HomeSettingsModal {

void Show(HomeSceneContext& home);

} // namespace HomeSettingsModal

} // namespace Vesperloom
