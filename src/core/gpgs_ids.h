#pragma once

// The achievements and leaderboards. Each name is a key under "gameServices" in the settings, whose value is the
// identifier that the service issued for it.

namespace game::GPGSIds {

inline constexpr const char* achievement_boss_battle_first_victory = "achievement_boss_battle_first_victory";
inline constexpr const char* achievement_500_underground_dungeons = "achievement_500_underground_dungeons";
inline constexpr const char* achievement_successful_rescue_princess = "achievement_successful_rescue_princess";
inline constexpr const char* achievement_pvp_individual_win_100_times = "achievement_pvp_individual_win_100_times";
inline constexpr const char* achievement_win_100_pvp_guilds = "achievement_win_100_pvp_guilds";
inline constexpr const char* achievement_reincarnation_10_times = "achievement_reincarnation_10_times";
inline constexpr const char* achievement_reincarnation_50_times = "achievement_reincarnation_50_times";
inline constexpr const char* achievement_6_hours_of_warrior_training = "achievement_6_hours_of_warrior_training";

inline constexpr const char* leaderboard_best_force = "leaderboard_best_force";
inline constexpr const char* leaderboard_best_coin = "leaderboard_best_coin";
inline constexpr const char* leaderboard_best_manastone = "leaderboard_best_manastone";

}  // namespace game::GPGSIds
