// A rebirth whose game is killed, as a phone kills a game that is swiped away, at each moment of the rebirth screen's
// life. The game runs in a process of its own, which the test kills for real.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <tuple>

#include "core/tutorial_steps.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"

extern char** environ;

namespace {

using nlohmann::json;

/// The driver's program on a player's folder, answering line by line until it is killed.
class Playtest {
public:
    // Starts the program with its input and output on two pipes and keeps the other ends as
    // mToGame and mFromGame. The program is named by its path beside the assets, since posix_spawn
    // does not search PATH.
    Playtest(const std::string& dataFolder, const std::vector<std::string>& flags = {}) {
        std::vector<std::string> words{platform::FindAssetFolder("strawbane") + "/../playtest", "--data-dir",
                                       dataFolder};
        words.insert(words.end(), flags.begin(), flags.end());
        std::vector<char*> argv;
        // The pointers lead into words, which must not change from here until the program is
        // spawned. The list has to end in a null.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("No pipes for the driver");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
        // Its log would only bury the test's own report.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The actions run in the order they were added, so the copies exist before the originals
        // close. A copy of toGame[1] left open in the game would keep its own input from ever
        // ending.
        for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) {
            posix_spawn_file_actions_addclose(&actions, end);
        }
        const int failure = posix_spawn(&mPid, argv.front(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // These two ends now belong to the game alone. If the test kept fromGame[1] open, getline
        // in Do would wait forever after the game's death instead of seeing the end.
        close(toGame[0]);
        close(fromGame[1]);
        mToGame = fdopen(toGame[1], "w");
        mFromGame = fdopen(fromGame[0], "r");
        if (failure != 0) throw std::runtime_error("The driver cannot be started");
    }

    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    ~Playtest() {
        // After Kill the id is -1, and kill with -1 would signal every process that the user may
        // signal.
        if (mPid > 0) Kill();
        std::fclose(mToGame);
        std::fclose(mFromGame);
    }

    /// Throws if the line could not be done.
    json Do(const std::string& line) {
        std::fputs((line + "\n").c_str(), mToGame);
        // Without this the line could stay in the buffer while both sides wait for each other.
        std::fflush(mToGame);
        char* text = nullptr;
        std::size_t capacity = 0;
        // One answer is one line. getline allocates text, which has to be freed even when nothing
        // was read, as when the game has died.
        const bool read = getline(&text, &capacity, mFromGame) > 0;
        const std::string answer = read ? text : "";
        std::free(text);
        if (!read) throw std::runtime_error(fmt::format("The driver did not answer \"{}\"", line));
        json parsed = json::parse(answer);
        if (parsed.at("ok") != true) throw std::runtime_error(fmt::format("\"{}\": {}", line, answer));
        return parsed;
    }

    json Record() { return Do("state").at("record"); }

    /// Lets time pass until the state shows what is waited for.
    void WaitUntil(const std::string& what, const std::function<bool(const json&)>& condition) {
        // 200 looks with 6 frames after each make 1200 frames, or 20 seconds of play at 60 frames
        // a second, however long the machine takes for them.
        constexpr int kMostLooks = 200;
        for (int look = 0; look < kMostLooks; ++look) {
            if (condition(Do("state"))) return;
            Do("frames 6");
        }
        throw std::runtime_error("Waited in vain for " + what);
    }

    /// As the system ends a process that it has no more room for: at once, and with nothing written on the way out.
    void Kill() {
        kill(mPid, SIGKILL);
        // Waits until the process is gone, so that the next Playtest on the same folder does not
        // meet a copy that is still running.
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    FILE* mToGame = nullptr;
    FILE* mFromGame = nullptr;
};

bool HasButton(const json& state, const std::string& name) {
    const json& buttons = state.at("buttons");
    return std::any_of(buttons.begin(), buttons.end(), [&](const json& button) { return button.at("name") == name; });
}

/// What a rebirth changes, or takes back.
struct Progress {
    // Of fills these fields by position, and so does the row of zeros in the test, so the order
    // here has to match theirs.
    int rebirth;
    int level;
    std::int64_t derad;
    int weapon;
    int wornWeapon;
    int ownsFirstWeapon;
    int sheild;
    int wornSheild;
    int ownsFirstSheild;

    static Progress Of(const json& record) {
        // at throws if the record lacks an entry, so a renamed key fails the test and is not read
        // as 0.
        return {record.at("rebirth"),         record.at("level"),       record.at("derad"),
                record.at("buyHeightWeapon"), record.at("mountWeapon"), record.at("ItemWeaponKey1"),
                record.at("buyHeightSheild"), record.at("mountSheild"), record.at("ItemSheildKey1")};
    }

    // A new field has to join this list too, or comparisons pass over it.
    auto Tie() const {
        return std::tie(rebirth, level, derad, weapon, wornWeapon, ownsFirstWeapon, sheild, wornSheild,
                        ownsFirstSheild);
    }
    bool operator==(const Progress& other) const { return Tie() == other.Tie(); }

    friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
        return out << fmt::format(
                   "rebirth {}, level {}, {} Derad, weapon {} worn {} first {}, sheild {} worn {} first {}", p.rebirth,
                   p.level, p.derad, p.weapon, p.wornWeapon, p.ownsFirstWeapon, p.sheild, p.wornSheild,
                   p.ownsFirstSheild);
    }
};

/// A player past the tutorial, of the level for a first rebirth, with the third weapon and the second shield.
std::vector<std::string> ReadyForRebirth(bool weaponFairy) {
    std::vector<std::string> flags;
    for (const char* entry :
         {"introView=1", "tutorialView=1", "tutorialBossBattle=1", "level=10", "derad=0", "buyHeightWeapon=3",
          "mountWeapon=3", "ItemWeaponKey1=1", "ItemWeaponKey2=1", "ItemWeaponKey3=1", "buyHeightSheild=2",
          "mountSheild=2", "ItemSheildKey1=1", "ItemSheildKey2=1"}) {
        flags.insert(flags.end(), {"--set", entry});
    }
    flags.insert(flags.end(), {"--set", fmt::format("tutorialViewCount={}", game::TutorialStep::Finish)});
    if (weaponFairy) flags.insert(flags.end(), {"--set", "weaponFairyBuy=true"});
    return flags;
}

using Steps = std::function<void(Playtest&)>;

void OpenTheConfirmWindow(Playtest& game) {
    // Past the logo, which takes every touch.
    game.Do("wait 6");
    game.Do("press Show(IsangMangWindow)");
}

void Confirm(Playtest& game) {
    OpenTheConfirmWindow(game);
    game.Do("press IsangMangWindow.OpenIsangMang");
}

// The offer is captured by value because the returned steps run later, from the table of moments,
// when the argument is gone.
Steps StartVideo(const std::string& offer) {
    return [offer](Playtest& game) {
        Confirm(game);
        game.Do("press IsangMang." + offer);
        game.WaitUntil("the video", [](const json& state) { return HasButton(state, "Advert.Skip"); });
    };
}

Steps WatchVideo(const std::string& offer) {
    return [offer](Playtest& game) {
        StartVideo(offer)(game);
        // Both buttons must be gone. Advert.Skip was there when StartVideo returned, so its
        // absence means that the video is over; the absence of the offer means that it has been
        // taken.
        game.WaitUntil("the video's reward", [&](const json& state) {
            return !HasButton(state, "Advert.Skip") && !HasButton(state, "IsangMang." + offer);
        });
    };
}

TEST(KilledRebirth, ComesBackRebornWithTheResetAndTheRewardOrAsItWasBeforeTheConfirm) {
    constexpr int kReward = 500;
    const struct {
        const char* moment;
        Steps steps;
        /// What a save at that moment keeps: no rebirth at all, or a rebirth paying so much, with or without the gear.
        bool reborn;
        int derad;
        bool keepsGear;
        bool weaponFairy = false;
    } moments[] = {
        {"at the confirm window", OpenTheConfirmWindow, false, 0, true},
        {"at the rebirth screen", Confirm, true, kReward, false},
        {"at the rebirth screen of a weapon fairy's owner", Confirm, true, kReward, true, true},
        {"during the double-Derad video", StartVideo("RewardBtn"), true, kReward, false},
        {"after the double-Derad video", WatchVideo("RewardBtn"), true, 2 * kReward, false},
        {"during the keep-equipment video", StartVideo("RestoreItem"), true, kReward, false},
        {"after the keep-equipment video", WatchVideo("RestoreItem"), true, kReward, true},
    };
    for (const auto& one : moments) {
        for (const bool suspended : {false, true}) {
            SCOPED_TRACE(fmt::format("killed {}{}", one.moment, suspended ? ", once suspended" : ""));
            const platform::TemporaryFolder folder;
            const std::string data = folder.PathOf("player");
            // Two short runs prepare the folder: the first takes the entries and quits, the second
            // starts without flags and shows what was really stored. Each temporary is gone by the
            // end of its statement, which frees the folder for the next.
            Playtest(data, ReadyForRebirth(one.weaponFairy)).Do("quit");
            const Progress stored = Progress::Of(Playtest(data).Record());

            Progress live{};
            {
                Playtest game(data);
                one.steps(game);
                // Read before the suspend, so it lacks what the suspend itself adds to the save.
                live = Progress::Of(game.Record());
                if (suspended) game.Do("suspend");
                game.Kill();
            }
            const Progress back = Progress::Of(Playtest(data).Record());

            // At these moments only a suspend makes the game save, so without one even a rebirth
            // already on the screen is forgotten.
            if (!suspended) {
                EXPECT_EQ(back, stored) << "Nothing was saved";
            } else if (!one.reborn) {
                EXPECT_EQ(back, live);
            } else {
                // With the gear kept, the third weapon and the second shield come from stored;
                // otherwise they are zeros. Rebirth, level and Derad are set below in both cases.
                // If live.derad is 0 after the double-Derad video, for example, the save must hold
                // rebirth 1, level 0 and 1000 Derad.
                Progress reborn = one.keepsGear ? stored : Progress{0, 0, 0, 0, 0, 0, 0, 0, 0};
                reborn.rebirth = 1;
                reborn.level = 0;
                reborn.derad = live.derad + one.derad;
                EXPECT_EQ(back, reborn);
            }
        }
    }
}

}  // namespace
