/*
 * Holds the headings of the home screen's modals, which are also their keys: the profile code
 * hands the same constant to ShowModal and to IsModalOpen, so a text has to stay different from
 * the others.
 */
#pragma once

#include <string_view>

/// A modal is known by its title.
namespace Vesperloom::ModalTitles {

inline constexpr std::string_view DailyChallenge = "DAILY CHALLENGE";
inline constexpr std::string_view LoginRewards = "LOGIN REWARDS";
inline constexpr std::string_view Profile = "PLAYER PROFILE";
inline constexpr std::string_view ProfileEditor = "EDIT PROFILE";
inline constexpr std::string_view Album = "CREATURE ALBUM";
inline constexpr std::string_view Goals = "GLOBAL GOALS";
inline constexpr std::string_view Shop = "ARCANE SHOP";
inline constexpr std::string_view Settings = "SETTINGS";
inline constexpr std::string_view Atelier = "ARCANE ATELIER";
inline constexpr std::string_view Leaderboard = "LEADERBOARD";

} // namespace Vesperloom::ModalTitles
