/*
 * Plays one long game by itself, or a set of trials, as the command line asks. The options fill a
 * plan; a game then alternates between the player, who acts for about a second, and the pace,
 * which looks at the record afterwards. Purchases and finished runs reach the pace through
 * callbacks, in the middle of the player's second. A failure during play or a problem that the
 * driver reports makes the exit code a failure, but the table is printed either way.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "bot/game_day.h"
#include "bot/pace.h"
#include "bot/player.h"
#include "bot/trials.h"
#include "core/hub/data_manager.h"

namespace {

struct Plan {
    double hours = 80;
    std::uint64_t seed = 1;
    bool trials = false;
    /// Seconds between two lines of the record; none if 0.
    double every = 0;
};

void PrintProgress(const bot::Player& player) {
    const auto& record = game::Record();
    fmt::print(
        "{:>9}  step {:2}  level {:3}  rebirth {:2}  gold {:>20}  derad {:>7}  weapon {:3}  shield {:3}  "
        "helmet {:3}  cloak {:3}  eggs {:4}\n",
        bot::Clock(player.Clock()), record.tutorialViewCount, record.level, record.rebirth, record.gold, record.derad,
        record.buyHeightWeapon, record.buyHeightSheild, record.buyHeightHelmet, record.buyHeightCloak,
        record.dragonEggNum);
}

int PlayTheGame(const Plan& plan) {
    playtest::Driver game({.seed = plan.seed, .date = bot::kGameDay});
    bot::Player player(game);
    bot::Pace pace(player);
    pace.listsRuns = plan.every > 0;
    player.onPurchase = [&pace] { pace.NotePurchase(); };
    player.onRunEnded = [&pace](const bot::Run& run) { pace.NoteRun(run); };
    const double end = plan.hours * 3600;
    try {
        double nextProgress = 0;
        // These conditions are looked at only between two turns of the player. A fight begun just
        // before the end is played out, so the clock may pass the limit.
        while (player.Clock() < end && !pace.HasTheLastWeapon() && !game.HasQuit()) {
            player.PlaySecond();
            pace.Look();
            if (plan.every > 0 && player.Clock() >= nextProgress) {
                PrintProgress(player);
                // Counted from now, not from when this line was due: with a line every 60 s and a
                // fight that ends at 400 s, the next one is due at 460 s, with no burst to catch
                // up.
                nextProgress = player.Clock() + plan.every;
            }
        }
    } catch (const std::exception& failure) {
        fmt::print("The game could not be played on at {}: {}\n", bot::Clock(player.Clock()), failure.what());
        pace.PrintTable();
        return EXIT_FAILURE;
    }
    const std::vector<std::string> problems = game.Problems();
    for (const std::string& problem : problems) fmt::print("problem: {}\n", problem);
    pace.PrintTable();
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command(
        "Plays Strawbane from a first start by touch alone, as a player who taps five times a second, buys the "
        "cheapest\n"
        "thing they can afford, plays each mode when it opens and watches no video, and prints when each point of the\n"
        "pace is reached.",
        "bot");
    Plan plan;
    // Options take these defaults when they are added, so this has to come first for the help to
    // show 80 hours and seed 1.
    command.option_defaults()->always_capture_default();
    command.add_option("--hours", plan.hours, "Hours of play at most; it stops sooner at the last weapon")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", plan.seed, "Decides the game's chance; the trials take this and the numbers after");
    command.add_option("--progress", plan.every,
                       "Also prints the record this often, in seconds of play, and each run of a mode");
    command.add_flag("--trials", plan.trials,
                     "Instead, plays the first boss battle, the lowest duel and the normal tower many times over");
    try {
        command.parse(argc, argv);
        if (plan.trials) {
            bot::RunTrials(plan.seed);
            return EXIT_SUCCESS;
        }
        return PlayTheGame(plan);
    } catch (const CLI::Success& request) {
        // A request for help also arrives as an exception. Success derives from ParseError, and
        // that from std::exception, so the handlers must stay in this order.
        return command.exit(request);
    } catch (const CLI::ParseError& failure) {
        return command.exit(failure);
    } catch (const std::exception& failure) {
        std::cerr << "bot: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
