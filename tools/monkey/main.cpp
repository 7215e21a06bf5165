/*
 * Reads the command line into a plan, lets the troop play it, and turns the outcome into the exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "monkey/troop.h"

namespace {

void AddFlags(CLI::App& command, monkey::Plan& plan) {
    // Must come before the options are added, as they take these defaults on creation; the plan's
    // initial values then show in the help.
    command.option_defaults()->always_capture_default();
    command.add_option("--seed", plan.seed, "Decides the first game; each further game takes the next number");
    command.add_option("--games", plan.games, "How many games to play")->check(CLI::PositiveNumber);
    command.add_option("--actions", plan.actionsPerGame, "How many actions each game gets");
    command.add_option("--jobs", plan.jobs, "How many games are played at once")->check(CLI::PositiveNumber);
    command.add_option("--shots", plan.shotFolder, "Where to keep a picture of each fault")->type_name("DIR");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command(
        "Plays Strawbane at random, and fails on a crash, a hang, a logged error, a problem on the screen, a negative\n"
        "stock, a record in need of repair, play paused with no window open, or a screen without a way out.",
        "monkey");
    try {
        monkey::Plan plan;
        AddFlags(command, plan);
        command.parse(argc, argv);
        return monkey::Troop(plan).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << "monkey: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
