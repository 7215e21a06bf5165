/*
 * Checks what the player is told when saving fails or a save file is damaged, and that progress
 * survives. The first two tests inject file faults under a running game, then lift them and follow
 * the exit popup, the settings and the notices. The others let one game write its files, damage
 * them, and start another game on the same folder. Gold serves throughout as the mark that shows
 * which data was saved or read.
 */
#include <functional>

#include "platform/device.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "support/boss_battle.h"
#include "texts/settings.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// One way for saving to fail, with the text that must give the player the reason. Both ways share
// one signature, though a full disk has no use for the folder.
struct Fault {
    const char* name;
    std::function<void(platform::FileFaults&, const std::string& folder)> apply;
    int reasonId;
};

const Fault kFaults[] = {
    {"a full disk", [](platform::FileFaults& faults, const std::string&) { faults.FillDiskAfter(100); },
     TextId::SaveDiskFull},
    {"a folder that may not be written",
     [](platform::FileFaults& faults, const std::string& folder) { faults.Deny(folder); }, TextId::SaveDenied},
};

/// Opens the settings, which must show one line about saving and not the other, and closes them.
void ExpectSettingsToSay(Game& game, int shownId, int hiddenId) {
    // The settings are opened afresh on each call, so the line reflects the state of saving at
    // that moment.
    game.Press("Show(Option)");
    EXPECT_TRUE(game.Shows(Word(shownId)));
    EXPECT_FALSE(game.Shows(Word(hiddenId)));
    game.Back();
}

TEST(Saving, AFailedSaveIsNeverCalledSavedIsToldOnceAndGoesWhenASaveWrites) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        Game game = Veteran({.set = {{"gold", 12'345}}});
        const std::string folder = game.device().DataFolder();
        const std::string reason = Word(fault.reasonId);
        {
            platform::FileFaults faults;
            fault.apply(faults, folder);
            // Differs from the 12,345 the game began with, so there is something to write and the
            // restart at the end can tell the two apart.
            Record().gold = 13'006;

            // Going back with nothing open brings up the exit popup and saves, which here runs
            // into the fault.
            game.Back();
            EXPECT_FALSE(game.Shows(Word(TextId::ExitSaved)));
            EXPECT_TRUE(game.Shows(Word(TextId::ExitNotSaved)));
            EXPECT_TRUE(game.Shows(reason));
            EXPECT_TRUE(game.Shows(folder));
            EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("cannot be written")));
            // Closes the notice with the reason. The exit popup stays open beneath it and is
            // answered separately.
            game.Press("Hide");
            EXPECT_FALSE(game.Shows(reason));

            // The failures go on, but the player has been told of them.
            game.Press("ExitPopup.No");
            game.Back();
            EXPECT_TRUE(game.Shows(Word(TextId::ExitNotSaved)));
            EXPECT_FALSE(game.Shows(reason));
            game.Press("ExitPopup.No");
            ExpectSettingsToSay(game, TextId::SettingsSaveFailing, TextId::SettingsAutoSave);
            game.Wait(2);
            EXPECT_FALSE(game.Shows(reason));
            // Shows that saves kept failing during the wait, so the missing notice means silence
            // and not success.
            EXPECT_FALSE(game.TakeErrors().empty());

            // Both faults are lifted whichever was applied, as the loop body serves either.
            faults.FreeDisk();
            faults.AllowAll();
            // The first save that can write again. It must turn the popup's line back and announce
            // the recovery.
            game.Back();
            EXPECT_TRUE(game.Shows(Word(TextId::ExitSaved)));
            EXPECT_FALSE(game.Shows(Word(TextId::ExitNotSaved)));
            EXPECT_TRUE(game.Shows(Word(TextId::SavedAgain)));
            game.Press("ExitPopup.No");
            ExpectSettingsToSay(game, TextId::SettingsAutoSave, TextId::SettingsSaveFailing);
        }
        // The announcement has to go away by itself, with no press.
        game.Wait(5);
        EXPECT_FALSE(game.Shows(Word(TextId::SavedAgain)));
        game.KillAndRestart();
        // At least, not exactly, since the game ran on after the gold was set and may have added
        // some. Falling back to 12,345 would mean the late save was lost.
        EXPECT_GE(Record().gold, 13'006) << "The save that wrote again kept what the failed ones could not";
        EXPECT_FALSE(game.Shows(reason));
    }
}

TEST(Saving, TheOpenExitPopupFollowsTheLastSaveBothWays) {
    for (const Fault& fault : kFaults) {
        for (const bool openedFailing : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, opened as saving {}", fault.name, openedFailing ? "fails" : "writes"));
            Game game = Veteran();
            platform::FileFaults faults;
            // Exactly one of the two lines may show: both at once or neither fails the test.
            const auto expectToSaySaved = [&game](bool saved) {
                EXPECT_EQ(game.Shows(Word(TextId::ExitSaved)), saved);
                EXPECT_EQ(game.Shows(Word(TextId::ExitNotSaved)), !saved);
            };
            // Applied before the popup opens in one round, and after it in the other, so the line
            // is seen changing in both directions.
            if (openedFailing) fault.apply(faults, game.device().DataFolder());
            game.Back();
            expectToSaySaved(!openedFailing);

            if (openedFailing) {
                faults.FreeDisk();
                faults.AllowAll();
            } else {
                // A save with nothing new to write has nothing to fail at.
                Record().gold += 1;
                fault.apply(faults, game.device().DataFolder());
            }
            // Leaving the game and coming back saves, with the popup still open.
            game.Suspend();
            game.Resume();
            game.Frames(1);
            expectToSaySaved(openedFailing);
            // Announced just on the way from failing to writing. In the other direction no failed
            // save came before.
            EXPECT_EQ(game.Shows(Word(TextId::SavedAgain)), openedFailing);
            // Holds in both rounds, since each has one failing save, before or after the popup
            // opens.
            EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("cannot be written")));
        }
    }
}

/// The player's files as a game left them, with gold that tells which of them was read.
class DamagedSaves : public testing::Test {
protected:
    DamagedSaves() {
        // The unnamed game ends with this statement, so its files are complete when the next line
        // reads them.
        Veteran({.set = {{"gold", kGold}}, .dataFolder = folder.Path()});
        good = platform::ReadFile(file).value();
    }
    static void Overwrite(const std::string& path, const std::string& bytes) {
        // A failed assertion leaves this function and not the test that called it, which goes on
        // with the old file.
        ASSERT_FALSE(platform::WriteFileSafely(path, bytes));
    }

    static constexpr std::int64_t kGold = 4'242;
    // Declared before the paths, whose initializers use it.
    platform::TemporaryFolder folder;
    std::string file = folder.PathOf("preferences.json");
    std::string copy = folder.PathOf("preferences.last-good.json");
    std::string good;
};

TEST_F(DamagedSaves, TheFirstScreenTellsOnceThatTheLastGoodCopyWasLoaded) {
    // Half of a valid save cannot be read as a whole one, so the gold expected below must come
    // from the last good copy.
    Overwrite(file, good.substr(0, good.size() / 2));
    Game game = Veteran({.dataFolder = folder.Path()});
    EXPECT_EQ(Record().gold, kGold);
    EXPECT_TRUE(game.Shows(Word(TextId::SaveRestored)));
    EXPECT_TRUE(game.Shows(folder.Path()));
    EXPECT_TRUE(game.Shows("preferences.json.damaged-1"));
    EXPECT_THAT(game.Problems(), IsEmpty());

    game.Press("Hide");
    // Leaving the first screen, and later starting anew, must not bring the message back.
    StartBossBattle(game, BossKind::Raid);
    EXPECT_FALSE(game.Shows(Word(TextId::SaveRestored)));
    game.Restart();
    EXPECT_FALSE(game.Shows(Word(TextId::SaveRestored)));
}

TEST_F(DamagedSaves, TheFirstScreenTellsOfAFreshStartAndWhereBothFilesWent) {
    Overwrite(file, "half a save");
    Overwrite(copy, "the other half");
    // With both files unreadable there is no progress left, so the game starts as for a new
    // player.
    Game game = Newcomer({.dataFolder = folder.Path()});
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("starting afresh")));
    EXPECT_EQ(Record().gold, 0);
    EXPECT_TRUE(game.Shows(Word(TextId::SaveAfresh)));
    EXPECT_TRUE(game.Shows(folder.Path()));
    // Both damaged files are kept under new names, and the one message lists the two.
    EXPECT_TRUE(game.Shows("preferences.json.damaged-1, preferences.last-good.json.damaged-1"));
    EXPECT_FALSE(game.Shows(Word(TextId::SaveRestored)));
}

TEST_F(DamagedSaves, ADamagedCopyIsSetAsideBeforeASaveReplacesIt) {
    Overwrite(copy, "damaged");
    {
        Game game = Veteran({.dataFolder = folder.Path()});
        EXPECT_EQ(Record().gold, kGold);
        // The main file was sound and was the one read, so the player has lost nothing and is told
        // nothing.
        EXPECT_FALSE(game.Shows(Word(TextId::SaveRestored)));
        // Gives the game something new to save before it ends with this block. That save replaces
        // the copy.
        Record().gold = 1;
    }
    // The damaged bytes are still there under the new name, while the copy itself holds a real
    // save again.
    EXPECT_EQ(platform::ReadFile(copy + ".damaged-1"), "damaged");
    EXPECT_THAT(platform::ReadFile(copy), testing::Optional(HasSubstr("\"gold\"")));
}

}  // namespace
}  // namespace game
