// Each stage is a place of its own, and each plays its own music.

#include <array>
#include <map>

#include "support/boss_battle.h"
#include "support/gated_modes.h"

namespace game {
namespace {

// The checks count these tracks alone, so the music of a new stage has to be added here to be
// noticed when it plays in the wrong place.
constexpr std::array kMusic{"music/main", "music/boss_basic", "music/boss_stage", "music/boss_dragon",
                            "music/duel", "music/tower",      "music/dungeon"};

// The counts run from the start of the game, so a single stage shows only in the difference
// between two of these.
std::map<std::string, int> MusicPlayed(const Game& game) {
    std::map<std::string, int> played;
    for (const char* music : kMusic) played[music] = game.TimesPlayed(music);
    return played;
}

/// What was started since, and how often.
std::map<std::string, int> MusicSince(const Game& game, const std::map<std::string, int>& before) {
    std::map<std::string, int> started;
    for (const auto& [music, times] : MusicPlayed(game)) {
        // Looking up a track that is missing from the earlier counts throws, so those have to come
        // from MusicPlayed, which fills in every track, even at zero.
        if (times != before.at(music)) started[music] = times - before.at(music);
    }
    return started;
}

TEST(Places, EachStageStartsItsOwnMusicAndNoOther) {
    const struct {
        const char* music;
        std::function<void(Game&)> enter;
    } stages[] = {
        {"music/boss_basic", [](Game& game) { EnterBossBattle(game, BossKind::Raid); }},
        {"music/boss_stage", [](Game& game) { EnterBossBattle(game, BossKind::Siege); }},
        {"music/boss_dragon", [](Game& game) { EnterBossBattle(game, BossKind::Hunt); }},
        {"music/duel", [](Game& game) { EnterDuel(game, DuelKind::Guild); }},
        {"music/tower", [](Game& game) { EnterTower(game, TowerKind::Hard); }},
        {"music/dungeon", EnterDungeon},
    };
    // One game goes through all the stages, so music left over from one would show up in the next.
    Game game = Reborn();
    EXPECT_EQ(game.TimesPlayed("music/main"), 1);
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.music);
        std::map<std::string, int> before = MusicPlayed(game);
        stage.enter(game);
        BeginRun(game);
        game.Wait(1);
        EXPECT_EQ(MusicSince(game, before), (std::map<std::string, int>{{stage.music, 1}}));

        PlayerFields& record = game.Record();
        // Clears the waits that a visit leaves behind. The three boss battles share one, so the
        // second could otherwise not follow the first.
        record.bossWaitTime = record.pvpWaitTime = record.princessWaitTime = record.dungeonWaitTime = 0;
        // Counted anew before leaving, so that the stage's own start is not in the difference.
        before = MusicPlayed(game);
        game.Back();
        game.WaitForScene(SceneName::Main);
        EXPECT_EQ(MusicSince(game, before), (std::map<std::string, int>{{"music/main", 1}}));
    }
}

}  // namespace
}  // namespace game
