/*
 * Runs the built programs through a shell and checks what their user sees: the exit status, the
 * complaints on standard error and the JSON answers on standard output. Line sets the folder, the
 * environment and the redirections of a run, and Outcome reads the results back from the files.
 * The folder lasts for a whole test, so a later run on the same data shows what an earlier one
 * saved.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files/files.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folders.h"
#include "platform/files/png.h"
#include "platform/files/temporary_folder.h"

namespace {

using namespace testing;
using nlohmann::json;

/// Runs the built programs as a shell does: in a folder of their own, and without a display.
class Programs : public Test {
protected:
    struct Result {
        int status = 0;
        std::vector<json> answers;
        std::vector<std::string> errors;
    };

    Result Run(const std::string& command, const std::string& input = "") {
        Write("in", input);
        return Outcome(std::system(Line(command + " 2>err").c_str()));
    }

    /// The same, with standard error a pipe whose reader has gone before the command starts.
    Result RunWithErrorsUnread(const std::string& command, const std::string& input = "") {
        Write("in", input);
        std::array<int, 2> ends{};
        // The flag keeps the original pipe ends out of the shell. The copy that adddup2 puts on
        // standard error does not inherit it and stays open.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        // Closed before the spawn, so that even the first write to standard error finds no reader.
        close(ends[0]);
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        std::string name = "sh";
        std::string option = "-c";
        std::string line = Line(command);
        const std::array<char*, 4> arguments{name.data(), option.data(), line.data(), nullptr};
        pid_t shell = 0;
        const int refusal = posix_spawn(&shell, "/bin/sh", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        int status = -1;
        if (refusal != 0 || waitpid(shell, &status, 0) != shell) return {};
        return Outcome(status);
    }

    void Write(const std::string& name, const std::string& text) {
        ASSERT_FALSE(platform::WriteFileSafely(folder.PathOf(name), text, platform::Durability::Unsynced));
    }

    platform::TemporaryFolder folder;

private:
    std::string Line(const std::string& command) const {
        // The steps run in order: $PWD is read after cd, so data in the default place also lands
        // in the test's folder, and the built programs come first in PATH. Both paths stand in
        // single quotes and must not contain one. The redirections at the end bind to the last
        // command of a chain.
        return fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && export XDG_DATA_HOME=$PWD && "
            "PATH='{}/..':$PATH && {} <in >out",
            folder.Path(), platform::FindAssetFolder("strawbane"), command);
    }

    Result Outcome(int status) const {
        // -1 stands for a shell that did not exit by itself, and equals no real exit status.
        Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, Lines("err")};
        // parse throws on a line that is not JSON, so a stray print on standard output fails the
        // test.
        for (const std::string& answer : Lines("out")) result.answers.push_back(json::parse(answer));
        return result;
    }

    std::vector<std::string> Lines(const std::string& name) const {
        std::istringstream text(platform::ReadFile(folder.PathOf(name)).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(Programs, RefuseToStartWithOneClearLine) {
    Write("broken.json", "{\"a\": ");
    // Held to the end of the test, since the cases that name this folder are refused only while it
    // is locked.
    const platform::FolderLock otherCopy(folder.PathOf("taken"));
    // Each command comes with a piece of text that its one line of complaint must contain. The
    // --date case is well formed, but its year is not a leap year and has no such day.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"strawbane", "no display"},
        {"strawbane --fast", "--fast"},
        {"strawbane --size 1280", "--size"},
        {"strawbane --settings missing.json", "missing.json"},
        {"strawbane --settings broken.json", "broken.json"},
        {"strawbane --data-dir broken.json", "data folder"},
        {"strawbane --data-dir taken", "Another copy"},
        {"mkdir bin && cp \"$(command -v strawbane)\" bin && bin/strawbane", "assets folder"},
        {"playtest --data-dir taken", "Another copy"},
        {"playtest --seed x", "--seed"},
        {"playtest --size 0x0", "--size"},
        {"playtest --date 2023-02-29", "--date"},
        {"playtest --flavour mint", "mint"},
        {"playtest --set gold", "--set"},
        {"playtest --set silver=1", "silver"},
        {"playtest --set gold=much", "much"}};
    for (const auto& [command, complaint] : cases) {
        const Result result = Run(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(complaint))) << command;
    }
}

TEST_F(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    // These fail in different ways: too few or too many arguments, values out of range, a button
    // or an entry that is not there, a picture under in, which is itself a file, and a byte that
    // is not valid UTF-8.
    const std::vector<std::string> bad{"",         "dance",      "frames",        "frames -1",     "frames 1 2",
                                       "wait nan", "wait -1",    "tap 1",         "tap x y",       "attack 1 0",
                                       "press",    "press None", "type no entry", "shot in/a.png", "\xff"};
    std::string input;
    for (const std::string& line : bad) input += line + "\n";
    // The last --size wins, as the picture's 640 by 480 shows. A carriage return before the line's
    // end is accepted, a file name may hold a space, and state gets no answer after quit, so three
    // answers follow the refusals.
    const Result result =
        Run("playtest --size 800x600 --size 640x480", input + "frames 2\r\nshot a b.png\nquit\nstate\n");

    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.answers.size(), bad.size() + 3);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(result.answers[i]["ok"] == false && result.answers[i]["error"].is_string()) << bad[i];
    }
    EXPECT_EQ(result.answers[bad.size()], json({{"ok", true}}));
    EXPECT_EQ(result.answers.back(), json({{"ok", true}, {"quit", true}}));
    EXPECT_THAT(platform::DecodePng(platform::ReadFile(folder.PathOf("a b.png")).value_or("")),
                Optional(FieldsAre(640, 480, _)));
}

TEST_F(Programs, PlayOnWhenThePreferencesCannotBeWritten) {
    ASSERT_EQ(Run("playtest --data-dir data --set gold=7").status, 0);

    // ulimit caps the size of the files that the program may write, so saving the 8 fails, and the
    // 7 stored before must survive that.
    const Result cramped = Run("ulimit -f 8 && playtest --data-dir data --set gold=8", "frames 2\nquit\n");
    EXPECT_EQ(cramped.status, 0);
    EXPECT_THAT(cramped.errors, Contains(StartsWith("error: The preferences cannot be written")));
    EXPECT_EQ(Run("playtest --data-dir data", "state\n").answers.at(0)["record"]["gold"], 7);
}

TEST_F(Programs, PlayOnSaveAndQuitWhenNobodyReadsTheLog) {
    const Result played = RunWithErrorsUnread("playtest --data-dir data --set introView=1 --set tutorialView=1",
                                              "wait 6\nattack 30 10\nstate\nquit\n");
    EXPECT_EQ(played.status, 0);
    ASSERT_EQ(played.answers.size(), 4);
    const json gold = played.answers[2]["record"]["gold"];
    EXPECT_GT(gold, 0);
    EXPECT_EQ(Run("playtest --data-dir data", "state\n").answers.at(0)["record"]["gold"], gold);
}

TEST_F(Programs, TheDriverSetsEntriesWithTheirOwnTypesAndTheyOutliveIt) {
    // 9007199254740993 is 2 to the power of 53 plus 1, which a double cannot hold, so a detour
    // through one would show in the dump. The player's name has an equals sign of its own: only
    // the first one ends the key.
    const std::string presets =
        "--set accGold=9007199254740993 --set relicKey3=1 --set autoAttackBuy=true --set forcePower=0.1 "
        "--set 'playerName=1=a, b'";
    ASSERT_EQ(Run("playtest --data-dir data " + presets).status, 0);

    const json state = Run("playtest --data-dir data", "state\n").answers.at(0);
    const json& record = state.at("record");
    EXPECT_EQ(record.at("accGold").dump(), "9007199254740993");
    EXPECT_EQ(record.at("relicKey3"), 1);
    EXPECT_EQ(record.at("autoAttackBuy"), true);
    EXPECT_EQ(record.at("forcePower"), 0.1);
    EXPECT_EQ(record.at("playerName"), "1=a, b");
    EXPECT_EQ(state.at("problems"), json::array());
}

}  // namespace
