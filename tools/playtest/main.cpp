/*
 * Turns command-line flags into options, then plays one game as a dialogue: each line from
 * standard input goes to the driver, and one line of JSON comes back. A command that fails is
 * answered within the dialogue and does not end it. Bad flags, a failed start or a game that gave
 * up end the program with a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "platform/application.h"
#include "platform/window/window_size.h"
#include "playtest/driver.h"
#include "playtest/protocol.h"

namespace {

constexpr int kNoon = 12;

// The text must equal the date written out again, since sscanf alone would accept a month of 5 for
// 05, or letters after the day. The month is checked before DaysInMonth, which needs a real one.
engine::DateTime ParseDate(const std::string& text) {
    engine::DateTime date{.hour = kNoon};
    const bool read = std::sscanf(text.c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day) == 3 &&
                      text == fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
    if (read && date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
        date.day <= date.DaysInMonth()) {
        return date;
    }
    throw std::runtime_error(fmt::format("--date: \"{}\" is not a day written as YYYY-MM-DD", text));
}

// Splits at the first equals sign, so a value may hold more of them: A=b=c sets A to b=c. A key
// given twice keeps its last value.
void AddPreset(playtest::Options& options, const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw std::runtime_error(fmt::format("--set: \"{}\" is not KEY=VALUE", text));
    options.set[text.substr(0, equals)] = text.substr(equals + 1);
}

// The defaults must be set before the options are added, because each option copies them when it
// is made.
void AddFlags(CLI::App& command, playtest::Options& options) {
    // A script can then override its own usual flags.
    command.option_defaults()->take_last();
    command.add_option("--data-dir", options.dataFolder, "Where the player's files live; a fresh folder by default")
        ->type_name("DIR");
    command.add_option("--seed", options.seed, "Decides every random number")->capture_default_str();
    command.add_option("--size", "The screen's size, 1280x720 by default")
        ->type_name("WxH")
        ->each([&options](const std::string& text) { options.size = platform::ParseWindowSize(text); });
    command.add_option("--date", "The calendar's day, which then stands still")
        ->type_name("YYYY-MM-DD")
        ->each([&options](const std::string& text) { options.date = ParseDate(text); });
    command.add_option("--flavour", options.flavour, "The store that the game is built for")->type_name("NAME");
    command.add_option("--settings", options.settingsFile, "JSON to lay over the settings")->type_name("FILE");
    // Overrides take_last, which would drop every preset but the last.
    command.add_option("--set", "Writes an entry of the preference store before the game starts")
        ->type_name("KEY=VALUE")
        ->take_all()
        ->each([&options](const std::string& text) { AddPreset(options, text); });
}

/// Throws if the game cannot start, or gives up.
void Play(const playtest::Options& options) {
    // Subscribed before the driver exists, so that messages from the game's start are printed too.
    const engine::Log::Subscription log = platform::PrintLog();
    playtest::Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // The flush of endl matters: a script that waits for the answer before it sends more would
        // otherwise wait forever.
        std::cout << playtest::Answer(driver, line) << std::endl;
    }
    driver.Quit();
    // Answer turns exceptions into replies, so a game that gave up during a command is noticed
    // here.
    if (const auto& reason = driver.device().AbortReason()) throw std::runtime_error(*reason);
}

}  // namespace

int main(int argc, char** argv) {
    platform::LetFailedWritesFail();
    CLI::App command(
        "Plays Strawbane without a window. Reads one command a line, and answers each with a line of JSON:\n"
        "  frames N | wait SECONDS | tap X Y | attack COUNT PER_SECOND [FINGERS] | press NAME [INDEX]\n"
        "  drag X1 Y1 X2 Y2 | type TEXT | back | suspend | resume | shot FILE | state | quit",
        "playtest");
    try {
        playtest::Options options;
        AddFlags(command, options);
        command.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Asking for help arrives as an exception too. It has to be caught before std::exception,
        // its base, or it would count as a failure.
        return command.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
