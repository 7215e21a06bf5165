// What the field shows in the display's style, such as floating numbers, the gauges over figures and the fever's cry,
// never lies on a piece of the display, whatever the stage and the shape of the screen.

#include <array>

#include "battle/enemies/enemy_object.h"
#include "modes/events/character_event.h"
#include "support/boss_battle.h"
#include "support/covering.h"
#include "support/gated_modes.h"

namespace game {
namespace {

using testing::IsEmpty;

/// A few taps from the fever.
constexpr float kAlmostFull = 0.99f;
/// Where a dragon that flies in from the right has crossed most of the field.
constexpr float kNearTheHero = -1;
/// From the eleventh on each is as large as they come, and each flies at a height of its own.
constexpr int kDragonsSent = 30;

/// The usual shape and the widest; a squarer screen shows more sky above the field.
constexpr std::array<Vec2, 2> kShapes{{{1280, 720}, {2340, 1080}}};

TEST(Display, TheFeverCryLeavesTheCountersOfEveryStageInView) {
    const struct {
        const char* stage;
        std::function<void(Game&)> enter;
    } stages[] = {
        {"the main stage", [](Game&) {}},
        {"a raid", [](Game& game) { StartBossBattle(game, BossKind::Raid); }},
        {"a siege", [](Game& game) { StartBossBattle(game, BossKind::Siege); }},
        {"a hunt", [](Game& game) { StartBossBattle(game, BossKind::Hunt); }},
        {"a duel",
         [](Game& game) {
             EnterDuel(game);
             BeginRun(game);
         }},
        {"the tower",
         [](Game& game) {
             EnterTower(game);
             BeginRun(game);
         }},
        {"the dungeon",
         [](Game& game) {
             EnterDungeon(game);
             BeginRun(game);
         }},
    };
    for (const Vec2& shape : kShapes) {
        for (const auto& stage : stages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", stage.stage, shape.x, shape.y));
            Game game = Reborn({.set = {{"feverGuage", kAlmostFull}}, .size = shape});
            stage.enter(game);
            game.AttackUntil("the fever", [] { return Hub().feverOn; });
            for (int look = 0; look < 4; ++look) {
                game.Wait(0.25);
                EXPECT_THAT(FieldPanelsOverTheDisplay(game), IsEmpty());
            }
        }
    }
}

TEST(Display, EvenTheLargestDragonsGaugeStaysUnderTheEggCounter) {
    for (const Vec2& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Game game = Veteran({.size = shape});
        StartBossBattle(game, BossKind::Hunt);
        for (int sent = 0; sent < kDragonsSent; ++sent) {
            game.WaitUntil("a dragon", [&] { return game.FindAll<EnemyObject>().size() == 1; });
            const Ref<EnemyObject> dragon = game.Find<EnemyObject>();
            while (Hub().gamePlaying && dragon->object().Position().x > kNearTheHero) {
                game.Wait(0.2);
                ASSERT_THAT(FieldPanelsOverTheDisplay(game), IsEmpty()) << "dragon " << sent;
            }
            dragon->Damage(false, false, kCurrencyCap, false);
            ASSERT_TRUE(Hub().gamePlaying);
            game.WaitUntil("the dragon falls", [&] { return game.FindAll<EnemyObject>().empty(); });
        }
    }
}

/// Taps for a while, and looks at every frame.
void ExpectNumbersToFadeUnderTheDisplay(Game& game, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        game.Attack(1, Game::kMostTapsPerSecond);
        for (int frame = 0; frame < 4; ++frame) {
            game.Frames(1);
            ASSERT_THAT(FieldPanelsOverTheDisplay(game), IsEmpty()) << "tap " << tap;
        }
    }
}

TEST(Display, FloatingGoldFadesBeforeItReachesTheTopBar) {
    for (const Vec2& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Game game = Reborn({.size = shape});
        game.Find<CharacterEvent>()->SetReward();
        ExpectNumbersToFadeUnderTheDisplay(game, 80);
    }
}

}  // namespace
}  // namespace game
