// What the field shows in the display's style, such as floating numbers, the gauges over figures and the fever's cry,
// never lies on a piece of the display, whatever the stage and the shape of the screen.

#include <array>
#include <limits>

#include "battle/enemies/enemy_object.h"
#include "engine/draw/screen.h"
#include "engine/ui/text.h"
#include "modes/events/character_event.h"
#include "scenes/stage/floating_number.h"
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
/// 4:3, 16:9 and 21:9, whose sides cut the field at different places.
constexpr std::array<Vec2, 3> kEveryShape{{{1024, 768}, {1280, 720}, {2340, 1080}}};
constexpr std::array kBossKinds{BossKind::Raid, BossKind::Siege, BossKind::Hunt};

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

/// Each floating number whose figures reach past a side of the screen, with how far. One that fills its card may end
/// on a side, give or take a sliver of a pixel that its shrinking leaves over.
std::vector<std::string> NumbersPastTheSides(const Game& game) {
    constexpr float kSliver = 0.005f;
    const Screen& screen = game.world().screen();
    const float side = screen.cameraSize * screen.Aspect();
    std::vector<std::string> past;
    for (const Ref<FloatingNumber>& number : game.FindAll<FloatingNumber>()) {
        for (const Ref<Text>& text : number->object().FindAllInChildren<Text>()) {
            const std::optional<Box> lines = text->LinesBox();
            if (!lines) continue;
            const Box box = text->object().WorldPose().ToWorld(*lines);
            const float over = std::max(box.max.x - side, -side - box.min.x);
            if (over > kSliver) past.push_back(fmt::format("\"{}\" by {:.4f}", text->Get(), over));
        }
    }
    return past;
}

TEST(Display, TheLongestDamageNumbersStayInsideTheScreensSides) {
    // As long as a damage can be written; the enemy is given as many hit points before each, so that it outlives them.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLongest = kMost / 2;
    // Enough hits at once to take every place that the numbers spread to.
    constexpr int kHits = 6;
    for (const Vec2& shape : kEveryShape) {
        for (const BossKind kind : kBossKinds) {
            SCOPED_TRACE(fmt::format("boss kind {} at {}x{}", Index(kind), shape.x, shape.y));
            Game game = Veteran({.size = shape});
            StartBossBattle(game, kind);
            game.WaitUntil("an enemy", [&] { return !game.FindAll<EnemyObject>().empty(); });
            const Ref<EnemyObject> enemy = game.Find<EnemyObject>();
            const Screen& screen = game.world().screen();
            const float side = screen.cameraSize * screen.Aspect();
            for (const float edge : {side, -side}) {
                SCOPED_TRACE(edge > 0 ? "at the right" : "at the left");
                const Vec3 at = enemy->object().Position();
                enemy->object().SetPosition({edge, at.y, at.z});
                for (int hit = 0; hit < kHits; ++hit) {
                    enemy->SetHP(kMost);
                    enemy->Damage(false, false, kLongest, false);
                }
                // Over their whole flight, frame by frame, up to the first that reaches past a side.
                std::vector<std::string> past;
                do {
                    game.Frames(1);
                    past = NumbersPastTheSides(game);
                } while (past.empty() && !game.FindAll<FloatingNumber>().empty());
                EXPECT_THAT(past, IsEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace game
