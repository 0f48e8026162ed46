#pragma once

#include <functional>

namespace Vesperloom {

class AppBootstrapper;
class RectTransform;

/// The settings that the pause overlay and the home screen share: sound, vibration, the world and the privacy links.
namespace SettingsPanelBuilder {

/// The heights are fractions of the parent. `openTheme` may be empty, and may destroy the controls.
void Build(RectTransform& parent, AppBootstrapper& app, std::function<void()> openTheme, float toggleY, float themeMinY,
           float themeMaxY);

} // namespace SettingsPanelBuilder

} // namespace Vesperloom
