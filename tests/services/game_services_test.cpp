/*
 * Drives cloud saves, achievements, leaderboards and the diagnostic panel against a local game
 * service that keeps each saved game as a folder of files. A save or load starts in the settings
 * window: a request opens the list of slots, an answer picks one, and the result arrives a frame
 * later. A load replaces the record first and then restarts the main scene, so many tests compare
 * the record or the files before and after. Faults are set on the service or on the file system,
 * and the latter end with the block that declares them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/gpgs_ids.h"
#include "platform/files/file_faults.h"
#include "platform/files/png.h"
#include "platform/game_services/local/local_game_services.h"
#include "save/legacy_payload.h"
#include "scenes/game.h"
#include "services/game_services/gpg_manager.h"
#include "services/game_services/save_details.h"
#include "support/gated_modes.h"
#include "texts/game_services.h"
#include "texts/settings.h"

namespace game {
namespace {

using platform::LocalGameServices;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kSave = "Option.ButtonDown(3)";
constexpr const char* kLoad = "Option.ButtonDown(4)";

LocalGameServices& Services(const Game& game) {
    return game.device().Get<LocalGameServices>();
}

// A slot is a folder with a payload, details.json and cover.png, for example
// saved-games/AutoSave/payload under the data folder.
std::string SlotFile(const Game& game, const std::string& slot, const std::string& file = "payload") {
    return fmt::format("{}/saved-games/{}/{}", game.device().DataFolder(), slot, file);
}

std::vector<std::string> SlotNames(const Game& game) {
    std::vector<std::string> names;
    for (const auto& slot : Services(game).savedGames().List()) names.push_back(slot.name);
    return names;
}

/// Every file of the saved games, by its path in their folder, with its size and a digest of its bytes.
std::map<std::string, std::string> SavedGameFiles(const Game& game) {
    const std::filesystem::path folder = game.device().DataFolder() + "/saved-games";
    std::map<std::string, std::string> files;
    // Throws if the folder does not exist, so something must have been saved first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Nothing can be read from a folder, which is how folders get their own mark below. Their
        // names count in a comparison, so a folder left behind is noticed as well.
        const std::optional<std::string> bytes = platform::ReadFile(entry.path());
        files[entry.path().lexically_relative(folder)] =
            bytes ? fmt::format("{} bytes, {:x}", bytes->size(), std::hash<std::string>()(*bytes)) : "a folder";
    }
    return files;
}

void PutSlot(const Game& game, const std::string& payload) {
    // The slot gets a payload but neither details nor a cover, and it still has to be listed and
    // loaded.
    ASSERT_FALSE(platform::WriteFileSafely(SlotFile(game, "Brought"), payload));
}

/// A saved game of the present record, but with this much gold.
std::string PayloadWithGold(std::int64_t gold) {
    // After the swap the parameter holds the real amount, which is put back once the payload has
    // been made.
    std::swap(Record().gold, gold);
    std::string payload = GPGManager::ObjectToBytes();
    Record().gold = gold;
    return payload;
}

Game InSettings(platform::PreferenceEntries record = {}) {
    Game game = Veteran({.set = std::move(record)});
    // The save and load buttons are in this window, so it has to be open before a request is
    // pressed.
    game.Press("Show(Option)");
    return game;
}

void Choose(Game& game, const char* request, const char* answer, int index = 0) {
    game.Press(request);
    game.Press(answer, index);
    // The service answers on a later frame, not within the press.
    game.Frames(1);
}

/// From the settings; the load restarts the main stage.
void LoadFirstSlot(Game& game) {
    Choose(game, kLoad, "SavedGames.Pick");
    game.WaitForScene(SceneName::Main);
}

bool IsWaiting(const Game& game) {
    return game.Shows(Word(TextId::CloudWaiting));
}

/// Collects the log's lines for as long as it lives.
struct Messages {
    std::vector<std::string> lines;
    // Declared after the lines, so it ends before they do. It points to this object, which must
    // therefore not be copied or moved while it listens.
    Log::Subscription subscription = Log::Listen([this](const LogLine& line) { lines.push_back(line.message); });
};

TEST(CloudSave, BringsBackTheRecordAsItWasSavedAlsoAfterARestart) {
    Game game = InSettings({{"gold", 5000}, {"rebirth", 3}, {"relicKey3", 1}});
    // Taken before the save and compared with the loaded record key by key, so it stands for the
    // record as a whole and not just the gold.
    const platform::PreferenceEntries saved = RecordEntries();
    Choose(game, kSave, "SavedGames.New");
    EXPECT_TRUE(game.Shows(Word(TextId::CloudSaved)));

    game.Back();
    game.Attack(30);
    game.Restart();
    ASSERT_GT(Record().gold, 5000);
    game.Press("Show(Option)");
    Choose(game, kLoad, "SavedGames.Pick");
    // The record is replaced before the main scene has been loaded again; the wait for the scene
    // comes after.
    EXPECT_EQ(RecordEntries(), saved);

    game.WaitForScene(SceneName::Main);
    EXPECT_FALSE(Hub().optionWindow);
    EXPECT_EQ(Time::Scale(), 1);
    // A kill gives the game no chance to save, so the loaded record must already be on the device.
    game.KillAndRestart();
    EXPECT_EQ(Record().gold, std::get<std::int64_t>(saved.at("gold")));
}

TEST(CloudSave, ARunThatALoadCutsShortLeavesNoMarkOnTheRecord) {
    Game game = Reborn();
    game.Press("Show(Option)");
    const platform::PreferenceEntries saved = RecordEntries();
    Choose(game, kSave, "SavedGames.New");
    game.Back();
    // The duel and the run that follows change the record after the save. The load has to drop the
    // run without letting it write its results over what was loaded.
    EnterDuel(game);
    BeginRun(game);
    game.Attack(10);

    game.Press("Show(Option)");
    LoadFirstSlot(game);
    // Compared one by one so that a failure names the key that the run has touched.
    for (const auto& [key, value] : RecordEntries()) {
        EXPECT_EQ(value, saved.at(key)) << key;
    }
    EXPECT_TRUE(Hub().gamePlaying);
}

TEST(CloudSave, NewSlotsNeverReplaceOldOnesAndTheLatestFourAreListed) {
    Game game = InSettings();
    // Ticks are a ten-millionth of a second, counted from the start of 1601. The number expected
    // below is noon UTC on that day.
    const std::int64_t now = FileTime(Calendar::Now());
    // 15 May 2024, give or take the time zone.
    EXPECT_NEAR(now / 1e7, 13'360'248'000, 36 * 3600);
    // Saves at the same moment would get the same name, so each further one moves on by a tick:
    // five saves are named from now to now + 4.
    const auto name = [now](int tick) { return fmt::format("SaveGame_{}", now + tick); };

    for (int save = 0; save < 5; ++save) Choose(game, kSave, "SavedGames.New");
    // The list shows the saves 4, 3, 2 and 1, so position 3 is save 1. Overwriting it makes it the
    // latest, which gives the order 1, 4, 3, 2, 0.
    Choose(game, kSave, "SavedGames.Pick", 3);
    EXPECT_THAT(SlotNames(game), ElementsAre(name(1), name(4), name(3), name(2), name(0)));
    const std::string cover = platform::ReadFile(SlotFile(game, name(1), "cover.png")).value_or("");
    EXPECT_THAT(platform::DecodePng(cover), testing::Optional(testing::FieldsAre(1024, 700, testing::_)));

    game.Press(kLoad);
    EXPECT_TRUE(game.Shows("저장 진행시간 : 2024-05-15"));
    EXPECT_FALSE(game.HasButton("SavedGames.New"));
    // Five slots exist but four are offered, at positions 0 to 3.
    EXPECT_THROW(game.Press("SavedGames.Pick", 4), std::runtime_error);
    // Position 1 is save 4 by now, since save 1 has moved to the front.
    game.Press("SavedGames.Delete", 1);
    EXPECT_THAT(SlotNames(game), ElementsAre(name(1), name(3), name(2), name(0)));

    // Closing the list is a choice and not a failure: no message may stay behind, and the settings
    // must still be open.
    game.Back();
    game.Frames(1);
    EXPECT_FALSE(IsWaiting(game));
    EXPECT_FALSE(game.Shows(Word(TextId::CloudLoadFailed)));
    EXPECT_TRUE(game.HasButton(kLoad));
}

TEST(CloudSave, ImportsALegacyPayloadInItsOwnLanguage) {
    Game game = InSettings();
    // Both kinds of record use the same keys, so the legacy one can be filled from what is saved
    // here.
    Record().Save();
    SavePlayerData legacy;
    legacy.Load();
    legacy.gold = 777'000;
    // The language comes with the payload, so the restarted scene must show Korean words.
    legacy.initPhoneLanguageType = Index(PhoneLanguage::Korea);
    PutSlot(game, WriteLegacyPayload(legacy));

    LoadFirstSlot(game);
    EXPECT_TRUE(game.Shows("777,000"));
    EXPECT_TRUE(game.Shows("쿠폰"));
}

TEST(CloudSave, ALoadThatFailsSaysSoAndChangesNothing) {
    Game game = InSettings();
    // Made once and intact, so that the last two cases fail through the service alone. The others
    // are a payload cut short by 9 bytes, an empty one, and one with the legacy length but not the
    // contents.
    const std::string sound = PayloadWithGold(777'000);
    const std::vector<std::pair<std::string, LocalGameServices::Faults>> cases = {
        {sound.substr(0, sound.size() - 9), {}},
        {"", {}},
        {std::string(kLegacyPayloadSize, 'x'), {}},
        {sound, {.open = true}},
        {sound, {.read = true}}};
    for (const auto& [payload, faults] : cases) {
        PutSlot(game, payload);
        Services(game).faults = faults;
        // Taken anew for each case, as the game runs on between them. The record must not be
        // touched before the whole payload has been understood.
        const platform::PreferenceEntries before = RecordEntries();
        Choose(game, kLoad, "SavedGames.Pick");
        EXPECT_EQ(RecordEntries(), before);
        EXPECT_FALSE(game.world().IsLoadingScene());
        EXPECT_FALSE(IsWaiting(game));
        EXPECT_TRUE(game.Shows(Word(TextId::CloudLoadFailed)));
    }
}

TEST(CloudSave, ASaveThatFailsSaysSoAndStillSavesOnTheDevice) {
    Game game = InSettings();
    // Without a sign-in the save fails on the request itself, before there is a list to pick from.
    Services(game).faults = {.signIn = true};
    game.Press(kSave);
    game.Frames(1);
    EXPECT_TRUE(game.Shows(Word(TextId::CloudSaveFailed)));

    Services(game).faults = {};
    // A file now has the name that the folder of slots needs, so the slot cannot be written.
    ASSERT_FALSE(platform::WriteFileSafely(game.device().DataFolder() + "/saved-games", "in the folder's way"));
    Record().gold = 4242;
    Choose(game, kSave, "SavedGames.New");
    EXPECT_TRUE(game.Shows(Word(TextId::CloudSaveFailed)));
    EXPECT_FALSE(IsWaiting(game));
    // The cloud save failed, yet the gold outlives a kill, so the record was written on the device
    // all the same.
    game.KillAndRestart();
    EXPECT_EQ(Record().gold, 4242);
}

TEST(CloudSave, ASaveThatRunsOutOfSpaceSaysSoAndLeavesEverySlotAsItWas) {
    Game game = InSettings({{"gold", 5000}});
    Choose(game, kSave, "SavedGames.New");
    const std::string slot = SlotNames(game).at(0);
    const auto before = SavedGameFiles(game);
    // The sizes tell how much room to leave below, so the first save has to be complete.
    const auto size = [&](const char* file) { return platform::ReadFile(SlotFile(game, slot, file)).value().size(); };
    const std::size_t payload = size("payload");
    const std::size_t details = size("details.json");
    const std::size_t cover = size("cover.png");
    Record().gold = 7777;
    // Now, so that the disk fills up in the saved game alone.
    Record().Save();

    for (const char* choice : {"SavedGames.Pick", "SavedGames.New"}) {
        // The files are written in this order, and each amount runs out in the middle of another
        // one. With 400, 100 and 1000 bytes the disk would be full after 200, 450 and 1000.
        for (const std::size_t room : {payload / 2, payload + details / 2, payload + details + cover / 2}) {
            {
                platform::FileFaults faults;
                faults.FillDiskAfter(room);
                // The fault ends with this block, so the checks below read the files undisturbed.
                Choose(game, kSave, choice);
            }
            EXPECT_TRUE(game.Shows(Word(TextId::CloudSaveFailed))) << choice << " " << room;
            EXPECT_EQ(SavedGameFiles(game), before) << choice << " " << room;
        }
    }
    // The slot must also still load, and with the old gold instead of the 7777 that could not be
    // written.
    LoadFirstSlot(game);
    EXPECT_EQ(Record().gold, 5000);
}

TEST(CloudSave, DraftsThatAKillLeftAreClearedAwayWhenTheSavedGamesAreNextListedOrWritten) {
    Game game = InSettings();
    Choose(game, kSave, "SavedGames.New");
    const std::string folder = game.device().DataFolder() + "/saved-games";
    const auto put = [&](const std::string& file) {
        ASSERT_FALSE(platform::WriteFileSafely(fmt::format("{}/{}", folder, file), "left over"));
    };
    // Whatever is not a draft's folder was put there by someone else.
    put(".thumbnails/cover.png");
    put("notes/payload.draft");
    put(".just-a-file.draft");
    put("..draft/payload");
    // The automatic save's own slot changes with each save.
    const auto others = [&] {
        auto files = SavedGameFiles(game);
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("AutoSave"); });
        return files;
    };
    const auto kept = others();

    const std::vector<std::pair<const char*, std::function<void()>>> requests = {
        {"a load's list", [&] { game.Press(kLoad); }},
        {"a save's list", [&] { game.Press(kSave); }},
        {"a save without a list", [&] { Hub().gpgManager->AutoSave(); }}};
    for (const auto& [request, make] : requests) {
        // Put back for every request, because each way of reaching the saved games has to clear
        // them by itself.
        put(".SaveGame_1.draft/payload");
        put(".SaveGame_1.draft/details.json");
        put(".AutoSave.draft/payload");
        make();
        game.Frames(1);
        EXPECT_EQ(others(), kept) << request;
        // The automatic save opens no window, so there is nothing to close after it.
        if (game.HasButton("SavedGames.Cancel")) game.Back();
        game.Frames(1);
    }
    // The first save and the automatic one. The folders put there by others stay on the disk but
    // are not taken for slots.
    EXPECT_THAT(SlotNames(game), testing::SizeIs(2));
    EXPECT_TRUE(std::filesystem::exists(SlotFile(game, "AutoSave", "cover.png")));
}

/// Saves into the first slot in a process of its own, where the file system cannot swap two folders at once, and kills
/// it at that step of replacing the slot, as the player or the system may kill the game at any moment.
void SaveKilledAt(Game& game, platform::ReplaceStep step) {
    // The child has a copy of the game's memory and shares the files. It can be killed in mid-save
    // while the test goes on with its own game and meets what is left on the disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Whatever happens, the copy of the test goes no further than the save.
        try {
            platform::FileFaults faults;
            faults.RefuseSwap();
            faults.KillAt(step);
            Choose(game, kSave, "SavedGames.Pick");
        } catch (...) {
        }
        // Leaves without running destructors or exit handlers, so the child neither cleans up the
        // parent's folders nor goes on with the tests. It is reached when the kill did not come,
        // and the parent then sees a normal exit.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The save must have ended by the kill signal, or the step was never reached and the checks
    // that follow would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed";
}

std::vector<std::string> Paths(const std::map<std::string, std::string>& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.first);
    return paths;
}

/// Whether every file of one set of saved games differs from its namesake in another, as no file of a save is the same.
bool NoneAlike(const std::map<std::string, std::string>& files, const std::map<std::string, std::string>& others) {
    // Folders are passed over, and a file that the other set lacks counts as different. The names
    // therefore have to be compared apart from this, with Paths.
    return std::none_of(files.begin(), files.end(), [&](const auto& file) {
        return file.second != "a folder" && others.contains(file.first) && others.at(file.first) == file.second;
    });
}

TEST(CloudSave, ASaveKilledWhileItsSlotIsReplacedInTwoStepsLeavesTheSlotWholeAndTheNextSaveWrites) {
    constexpr std::int64_t kOldGold = 5000;
    constexpr std::int64_t kNewGold = 7777;
    // Replacing a slot sets the old one aside, puts the new one in its place and then removes the
    // old one. Up to the first step the old save has to win, after that the new one.
    const struct {
        const char* step;
        platform::ReplaceStep at;
        bool keepsOld;
    } cases[] = {{"the old slot set aside", platform::ReplaceStep::SetAside, true},
                 {"the new one in its place", platform::ReplaceStep::Placed, false},
                 {"the old one half removed", platform::ReplaceStep::Removing, false}};
    for (const auto& kill : cases) {
        SCOPED_TRACE(kill.step);
        Game game = InSettings({{"gold", kOldGold}});
        Choose(game, kSave, "SavedGames.New");
        const std::string slot = SlotNames(game).at(0);
        const auto old = SavedGameFiles(game);
        // The child gets this amount with its copy of the memory and tries to save it over the
        // 5000.
        Record().gold = kNewGold;
        SaveKilledAt(game, kill.at);

        game.KillAndRestart();
        game.Press("Show(Option)");
        // Asking for the list also puts the slot in order after the kill, so the files are looked
        // at after this press.
        game.Press(kLoad);
        const auto kept = SavedGameFiles(game);
        // One slot with its three files, and neither a draft nor an old copy beside it.
        EXPECT_THAT(Paths(kept), ElementsAre(slot, slot + "/cover.png", slot + "/details.json", slot + "/payload"));
        // Either the old save to the last file or the new one throughout. A mixture of both fails
        // in either case.
        EXPECT_TRUE(kill.keepsOld ? kept == old : NoneAlike(kept, old));
        // Pressing a button that is missing throws, which would end the remaining cases too.
        if (!game.HasButton("SavedGames.Pick")) continue;
        game.Press("SavedGames.Pick");
        game.Frames(1);
        game.WaitForScene(SceneName::Main);
        EXPECT_EQ(Record().gold, kill.keepsOld ? kOldGold : kNewGold);

        Record().gold = 9999;
        game.Press("Show(Option)");
        {
            platform::FileFaults faults;
            // The same two-step replacement, this time without a kill, to show that what the kill
            // left does not stand in the way of a later save.
            faults.RefuseSwap();
            Choose(game, kSave, "SavedGames.Pick");
        }
        EXPECT_TRUE(game.Shows(Word(TextId::CloudSaved)));
        const auto overwritten = SavedGameFiles(game);
        // The same names but other contents: all three files were replaced and nothing was left
        // lying about.
        EXPECT_EQ(Paths(overwritten), Paths(kept));
        EXPECT_TRUE(NoneAlike(overwritten, kept));
        LoadFirstSlot(game);
        EXPECT_EQ(Record().gold, 9999);
    }
}

TEST(CloudSave, SavedGamesThatCannotBeReadAreSaidSoAndNoSlotIsShownEmpty) {
    Game game = InSettings();
    Choose(game, kSave, "SavedGames.New");
    const std::string folder = game.device().DataFolder() + "/saved-games";
    const std::string aside = folder + "-aside";
    const auto before = SavedGameFiles(game);

    struct Case {
        const char* fault;
        std::function<void(platform::FileFaults&)> make;
        int listed;
        int saved;
    };
    // Each fault has a message of its own for the list and another for the save, so the player can
    // tell a refused folder from one that cannot be read.
    const std::vector<Case> cases = {{"denied", [&](platform::FileFaults& faults) { faults.Deny(folder); },
                                      TextId::SlotsDenied, TextId::CloudSaveDenied},
                                     // It cannot be listed, but not for want of the right to.
                                     {"a file in its place",
                                      [&](platform::FileFaults&) {
                                          std::filesystem::rename(folder, aside);
                                          ASSERT_FALSE(platform::WriteFileSafely(folder, "in the folder's way"));
                                      },
                                      TextId::SlotsUnreadable, TextId::CloudSaveFailed}};
    for (const Case& refusal : cases) {
        {
            platform::FileFaults faults;
            refusal.make(faults);
            for (const char* request : {kLoad, kSave}) {
                game.Press(request);
                EXPECT_TRUE(game.Shows(Word(refusal.listed))) << refusal.fault << " " << request;
                EXPECT_TRUE(game.Shows(Word(TextId::SaveFolder) + " " + folder)) << refusal.fault;
                // Slots that cannot be read must not look empty, or the player would believe the
                // saved games lost.
                EXPECT_FALSE(game.Shows(Word(TextId::SlotEmpty))) << refusal.fault << " " << request;
                EXPECT_FALSE(game.HasButton("SavedGames.Pick")) << refusal.fault << " " << request;
                // Compares pointers, which works because the loop runs over these very constants.
                // A new slot is offered for a save but not for a load.
                EXPECT_EQ(game.HasButton("SavedGames.New"), request == kSave) << refusal.fault;
                game.Back();
                game.Frames(1);
            }
            // Although the list could not be read, a new save may be tried, and it has to report
            // the same cause.
            Choose(game, kSave, "SavedGames.New");
            EXPECT_TRUE(game.Shows(Word(refusal.saved))) << refusal.fault;
            EXPECT_FALSE(IsWaiting(game)) << refusal.fault;
        }
        // Only the second case moves the folder. It is put back here so that the files can be
        // compared at the end.
        if (std::filesystem::exists(aside)) {
            std::filesystem::remove(folder);
            std::filesystem::rename(aside, folder);
        }
    }
    EXPECT_EQ(SavedGameFiles(game), before);
    game.Press(kLoad);
    EXPECT_TRUE(game.HasButton("SavedGames.Pick"));
}

TEST(CloudSave, ASlowLoadIsDroppedOnceItsWindowHasClosed) {
    Game game = InSettings();
    PutSlot(game, PayloadWithGold(777'000));
    // Long enough to close the window and open the settings again before the answer comes.
    Services(game).faults.answerSeconds = 1;
    for (const bool asksAgain : {false, true}) {
        Choose(game, kLoad, "SavedGames.Pick");
        EXPECT_TRUE(IsWaiting(game));
        game.Back();
        game.Press("Show(Option)");
        // In the second round a new request is waiting when the old answer arrives. That answer
        // must neither load the record nor take away the newer request's message.
        if (asksAgain) game.Press(kSave);
        game.Wait(5);
        EXPECT_LT(Record().gold, 777'000);
        EXPECT_EQ(IsWaiting(game), asksAgain);
    }
}

TEST(CloudSave, ASlotNameIsNeverAPath) {
    Game game = InSettings();
    // Creates a real slot, so that a name leading through AutoSave starts from a folder that
    // exists.
    Hub().gpgManager->AutoSave();
    game.Frames(1);
    const std::string& data = game.device().DataFolder();
    ASSERT_FALSE(platform::WriteFileSafely(data + "/payload", "mine"));

    // Put into a path unchecked, the first name would lead from saved-games/../payload to the file
    // written above. The second climbs out through an existing slot, the third is a full path, and
    // the last names no slot at all.
    for (const std::string& name : {std::string(".."), std::string("AutoSave/../.."), data, std::string()}) {
        int refusals = 0;
        Services(game).OpenSavedGame(name, [&](const auto& slot) { refusals += !slot; });
        Services(game).Read({name}, [&](const auto& payload) { refusals += !payload; });
        Services(game).Commit({name}, "theirs", {}, [&](bool written) { refusals += !written; });
        Services(game).Delete(name);
        game.Frames(1);
        // One refusal each for opening, reading and writing. Delete has no answer to count, so the
        // untouched file and slot list below speak for it.
        EXPECT_EQ(refusals, 3) << name;
    }
    EXPECT_EQ(platform::ReadFile(data + "/payload"), "mine");
    EXPECT_THAT(SlotNames(game), ElementsAre("AutoSave"));
}

TEST(GameServices, AchievementsAndBestScoresOutliveARestart) {
    // The Derad is beyond 32 bits and must come through to the leaderboard in full.
    Game game = InSettings({{"playTime", 360}, {"rebirth", 9}, {"level", 42}, {"accDerad", 5'000'000'000}});
    const std::string sixHours = ServiceId(GPGSIds::achievement_6_hours_of_warrior_training);
    // The stored 360 does not unlock the achievement by itself: it is still locked after 65
    // seconds and open after 125.
    game.Wait(65);
    EXPECT_FALSE(Services(game).IsUnlocked(sixHours));
    game.Wait(60);
    EXPECT_TRUE(Services(game).IsUnlocked(sixHours));
    game.Press("Option.ShowLeaderboard");
    EXPECT_TRUE(game.Shows("5,000,000,000"));
    Hub().IsnagMang();

    game.Restart();
    game.Press("Show(Option)");
    game.Press("Option.ShowArchievement");
    EXPECT_TRUE(game.Shows("2 / 8"));
    game.Press("Hide");
    game.Press("Option.ShowLeaderboard");
    // The record's own level is lower by now, so the 42 found on the leaderboard must be the best
    // score that the service kept.
    ASSERT_LT(Record().level, 42);
    EXPECT_THAT(game.Texts(), Contains("42"));
}

TEST(GameServices, NothingIsPostedOrShownBeforeTheTutorialEnds) {
    Game game = InSettings();
    // Set after the start, so the check has to be made when a button is pressed and not once for
    // the whole game.
    Record().tutorialView = 0;
    game.Press("Option.ShowLeaderboard");
    game.Press("Option.ShowArchievement");
    EXPECT_EQ(Services(game).OpenScreen(), LocalGameServices::Screen::None);
    EXPECT_EQ(Services(game).BestScore(ServiceId(GPGSIds::leaderboard_best_force)), 0);
}

TEST(GameServices, AreSilentOutsideTheGoogleFlavours) {
    for (const std::string flavour : {"googlePayMent", "appleFree", "onstore", "udp"}) {
        // Listens before the game is built, or the lines written at the start would be missed.
        Messages messages;
        Game game = Veteran({.flavour = flavour});
        Hub().gpgManager->PostArchievement("any", 100);
        Hub().gpgManager->AutoSave();
        game.Frames(1);
        for (const char* line : {"gpg 초기화", "GPG ID: 'local-player', True", "업적 등록 True", "저장 성공"}) {
            // One check for both directions: the paid Google flavour must write every line, and
            // the other three none of them.
            EXPECT_EQ(testing::Value(messages.lines, Contains(line)), flavour == "googlePayMent") << flavour << line;
        }
    }
}

TEST(GameServices, ADiagnosticPanelTakesTheMessages) {
    Game game = Veteran();
    Object& object = game.world().SceneRoot().AddChild("Panel");
    // A second manager beside the hub's own. As it has a message box, its lines go there.
    auto& panel = object.Add<GPGManager>();
    panel.messageBox = object.Add<Text>();
    panel.loginButton = object.AddChild("Login");
    panel.saveButton = object.AddChild("Save");
    Services(game).friends = {{"1", "Ann"}, {"2", "Bo"}};

    panel.PostRankScore("board", 7);
    game.Frames(1);
    // Posting a score signs in first, and its line is added below that of the sign-in. The
    // requests further down replace the text.
    EXPECT_EQ(panel.messageBox->Get(), "GPG ID: 'local-player', True\n점수 등록 True");
    panel.GetUserInfo();
    EXPECT_EQ(panel.messageBox->Get(), "이름 : Player\nid : local-player");
    panel.LoadFriend();
    game.Frames(1);
    // Friends' names are joined without anything between them.
    EXPECT_EQ(panel.messageBox->Get(), "AnnBo");
    panel.Logout();
    // Signed out, the panel offers the login and hides the save button.
    panel.ShowLoginMenu();
    EXPECT_TRUE(panel.loginButton->IsActive());
    EXPECT_FALSE(panel.saveButton->IsActive());
}

}  // namespace
}  // namespace game
