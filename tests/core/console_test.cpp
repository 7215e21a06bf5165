/*
 * Checks the on-screen console, from the setting that shows it to the lines it keeps and their
 * colour, and the addition and subtraction of long decimal numbers in IntList. Console tests start
 * through WithConsole, write by way of the hub or the log, and compare the raw text, colour tags
 * included.
 */
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "services/console/debug_window.h"
#include "services/console/int_list.h"
#include "support/game.h"

namespace game {
namespace {

Game WithConsole() {
    // The folder lasts only until this function returns, so the settings have to be read while
    // Veteran starts the game.
    const platform::TemporaryFolder folder;
    const std::string settings = folder.PathOf("settings.json");
    EXPECT_FALSE(platform::WriteFileSafely(settings, R"({"debug": {"showConsole": true}})"));
    return Veteran({.settingsFile = settings});
}

const std::string& ConsoleText() {
    return Hub().debugWindow->logText->Get();
}

TEST(Console, IsHiddenUnlessASettingShowsIt) {
    Game game = Veteran();
    EXPECT_FALSE(game.Find<DebugWindow>());
}

TEST(Console, KeepsTheLastElevenLinesWithTheNewestInRed) {
    Game game = WithConsole();
    for (int line = 1; line <= 12; ++line) Hub().WriteLog(std::to_string(line));
    EXPECT_THAT(ConsoleText(), testing::StartsWith("<color=red>12\r\n</color>11\r\n"));
    EXPECT_THAT(ConsoleText(), testing::EndsWith("\r\n3\r\n2\r\n"));
    EXPECT_TRUE(game.Shows("91,111,033,123,113,123"));
    EXPECT_FALSE(game.Shows("<color"));
    EXPECT_THAT(game.Problems(), testing::IsEmpty());

    game.Press("Hide");
    // Text written while the window is hidden is not kept: after it is shown again the console is
    // empty.
    Hub().WriteLog("lost");
    Hub().debugWindow->TimeSetActive();
    EXPECT_EQ(ConsoleText(), "");
}

TEST(Console, CatchesErrorsButNotWarningsAndThenStaysCyan) {
    Game game = WithConsole();
    Log::Warn("careful");
    Log::Write({LogType::Exception, "broken", "here"});
    EXPECT_EQ(ConsoleText(), "<color=cyan>log : broken\nstack trace : here\n\r\n</color>");
    // Takes out the exception that was logged on purpose above.
    game.TakeErrors();

    game.Press("DebugWindow.Clear");
    // Clearing removes the text but not the colour, so an ordinary line is now cyan instead of
    // red.
    Hub().WriteLog("calm");
    EXPECT_EQ(ConsoleText(), "<color=cyan>calm\r\n</color>");
}

TEST(Console, ADelayedLineIsWrittenOnlyIfPlayStillRuns) {
    Game game = WithConsole();
    Hub().gamePlaying = true;
    Hub().WriteLog("in time", 1);
    Hub().WriteLog("too late", 2);
    // After 1.5 seconds only the first line has been due. Play stops before the second falls due
    // at 2 seconds, and that line is dropped.
    game.Wait(1.5);
    Hub().gamePlaying = false;
    game.Wait(1);
    EXPECT_EQ(ConsoleText(), "<color=red>in time\r\n</color>");
}

TEST(BigNumbers, CarryAndBorrowAcrossLimbs) {
    const struct {
        const char *start, *added, *removed;
        // Says at which limb the amounts apply, each limb being eight decimal digits. In the last
        // row 12 less 2 at limb 2 is 10 times 10^16, and the 7 stays below it. Taking more than
        // there is gives 0, as in the row that starts at 5.
        int limb;
        const char* expected;
    } sums[] = {
        {"0", "0", "0", 2, "0"},
        {"99999999", "1", "0", 0, "100000000"},
        {"109999999", "0", "0", 0, "109999999"},
        {"10000000000000005", "0", "6", 0, "9999999999999999"},
        {"5", "0", "100000000", 0, "0"},
        {"7", "12", "2", 2, "100000000000000007"},
    };
    for (const auto& sum : sums) {
        IntList number;
        number.SetNum(sum.start);
        number.AddNum(sum.added, sum.limb);
        number.RemoveNum(sum.removed, sum.limb);
        EXPECT_EQ(number.GetStringNum(), sum.expected);
    }
}

}  // namespace
}  // namespace game
