#include "bot/trials.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bot/game_day.h"
#include "bot/player.h"
#include "core/hub/data_manager.h"
#include "core/names.h"

namespace bot {
namespace {

using game::Record;

/// Far more than any of the trials needs to reach its fight.
constexpr double kLongestApproachSeconds = 4 * 3600;

struct Trial {
    const char* name;
    /// Empty for the tutorial's boss battle, which the tutorial leads into.
    const char* button;
    int timesTapping;
    const char* target;
};

int Wins(const std::string& scene) {
    if (scene == game::SceneName::Boss) return Record().bossBattlePWinNum;
    if (scene == game::SceneName::Duel) return Record().pvPWinNum;
    return Record().princessWinNum;
}

/// True if the fight was won.
bool Play(const Trial& trial, std::uint64_t seed, bool active) {
    playtest::Driver game({.seed = seed, .date = kGameDay});
    Player player(game);
    player.tapsInFights = player.drinksInFights = active;
    player.stopAtMode = trial.button;
    std::optional<bool> won;
    if (*trial.button == 0) {
        // The tutorial's boss battle is the first thing that ends a fight.
        const auto fights = [] { return Record().bossBattlePWinNum + Record().bossBattleLoseNum; };
        while (fights() == 0 && player.Clock() < kLongestApproachSeconds) player.PlaySecond();
        won = Record().bossBattlePWinNum > 0;
    } else {
        // The approach is played as usual, with taps and potions; only the trial's fight differs.
        player.tapsInFights = player.drinksInFights = true;
        while (!player.HasStopped() && player.Clock() < kLongestApproachSeconds) player.PlaySecond();
        if (!player.HasStopped()) throw std::runtime_error(fmt::format("{} never opened", trial.name));
        player.tapsInFights = player.drinksInFights = active;
        const int before = Wins(game.Scene());
        const auto run = player.PlayMode(trial.button, active, active);
        if (!run) throw std::runtime_error(fmt::format("{} would not let the player in", trial.name));
        won = Wins(run->scene) > before;
    }
    return *won;
}

}  // namespace

void RunTrials(std::uint64_t seed) {
    const Trial trials[] = {{"the first boss battle", "", 5, "won at least 4 times in 5, lost idle"},
                            {"a duel in the lowest tier", "BtnPvp.ButtonDown", 10, "won 6 to 9 times in 10, lost idle"},
                            {"the normal tower", "BtnPrincess.ButtonDown", 10, "won 6 to 9 times in 10, lost idle"}};
    fmt::print("| Trial | Tapping, with potions | Idle | Needs |\n|---|---|---|---|\n");
    for (const Trial& trial : trials) {
        int won = 0;
        for (int i = 0; i < trial.timesTapping; ++i) won += Play(trial, seed + i, true) ? 1 : 0;
        const bool idleWon = Play(trial, seed + trial.timesTapping, false);
        fmt::print("| {} | won {} of {} | {} | {} |\n", trial.name, won, trial.timesTapping, idleWon ? "won" : "lost",
                   trial.target);
        std::fflush(stdout);
    }
}

}  // namespace bot
