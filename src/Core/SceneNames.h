/*
 * Holds three scene name strings as constants, so callers share one spelling.
 */
#pragma once

namespace Vesperloom::SceneNames {

inline constexpr const char* Bootstrap = "00_Bootstrap";
inline constexpr const char* Home = "10_Home";
inline constexpr const char* Game = "20_Game";

} // namespace Vesperloom::SceneNames
