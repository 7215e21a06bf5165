/*
 * Builds small objects that carry a single behaviour and checks what it does to them: fades,
 * pulses, turns and removals over time, then adapters that follow the store flavour or the shape
 * of the screen. The timed tests count frames, sixty to a second, and allow one more for a
 * behaviour to start. The adapters have done their work when the build returns, so their results
 * are read at once.
 */
#include "engine/motion/dynamic_body.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "services/animation/movers.h"
#include "services/animation/pulses.h"
#include "services/animation/removers.h"
#include "services/animation/turns.h"
#include "services/layout/flavour_adapters.h"
#include "services/layout/screen_adapters.h"
#include "support/empty_field.h"

namespace game {
namespace {

/// A shown object with a picture and one behaviour.
template <class Behaviour>
Ref<Object> With(const std::function<void(Behaviour&)>& setUp = [](Behaviour&) {}) {
    // The fields are set while the object is being built, before the behaviour starts, so it never
    // runs with its defaults. The picture goes on first so that the fading behaviours find one.
    return Build([&](Object& object) {
        object.Add<SpriteRenderer>(LoadSprite("effects/star"));
        setUp(object.Add<Behaviour>());
    });
}

float AlphaOf(const Ref<Object>& object) {
    return object->Find<SpriteRenderer>()->colour.a;
}

void ShowAgain(const Ref<Object>& object) {
    object->Hide();
    object->Show();
}

TEST(Animations, APulsesPhasesKeepTheirTimesInBothForms) {
    for (const bool fadeIn : {true, false}) {
        Game game = AtTheDoll();
        const Ref<Object> pulse = With<FadePumping>([fadeIn](FadePumping& fade) {
            fade.firstFadeIn = fadeIn;
            fade.minTime = 0.2f;
            fade.maxTime = 1;
            fade.minAmount = 0.3f;
            fade.maxAmount = 0.9f;
        });
        // One frame to start and 12 for the first phase of 0.2 seconds. The longer phase of one
        // second comes second in both forms; what changes is whether 0.3 or 0.9 is reached first.
        game.Frames(1 + 12);
        EXPECT_FLOAT_EQ(AlphaOf(pulse), fadeIn ? 0.3f : 0.9f);
        game.Wait(1);
        EXPECT_FLOAT_EQ(AlphaOf(pulse), fadeIn ? 0.9f : 0.3f);
    }
}

TEST(Animations, ThoseTiedToPlayEndWithItAndOnlyAPulseComesBackWhenShown) {
    Game game = AtTheDoll();
    const Ref<Object> spinner = With<RotateObject>([](RotateObject& spin) {
        spin.z = 5;
        spin.speed = 90;
    });
    const Ref<Object> pump = With<ScalePumping>([](ScalePumping& pulse) {
        pulse.minScale = 0.5f;
        pulse.maxScale = 2;
        pulse.time = 0.5f;
    });
    // One second: a quarter turn at 90 degrees a second, and for the pulse half a second up to 2
    // and half a second back to 0.5. The 1.5 seconds without play add nothing to either.
    game.Frames(60);
    Hub().gamePlaying = false;
    game.Wait(1.5);
    EXPECT_NEAR(spinner->Right().y, 1, 0.001) << "a weight counts as 1 at most";
    EXPECT_FLOAT_EQ(pump->Scale().x, 0.5f);

    Hub().gamePlaying = true;
    ShowAgain(spinner);
    ShowAgain(pump);
    // The pulse starts afresh and is at its peak after 30 frames. The spinner does not turn again
    // although play is on and it has been shown anew.
    game.Frames(1 + 30);
    EXPECT_NEAR(spinner->Right().y, 1, 0.001);
    EXPECT_FLOAT_EQ(pump->Scale().x, 2);
}

TEST(Animations, EachGoesAtItsOwnTimeWhichAPauseHolds) {
    Game game = AtTheDoll();
    const Ref<Object> fading = With<FadeScale>([](FadeScale& fade) {
        fade.fadetime = 0.5f;
        fade.scaleTime = 0.3f;
    });
    const Ref<Object> pickup = With<PopingXYpos>([](PopingXYpos& pop) { pop.object().Add<DynamicBody>(); });
    const Ref<Object> notice = With<AutoOff>();
    const Ref<Object> sinking = With<ObjectSimpleMove>([](ObjectSimpleMove& move) {
        move.moveDirection = MoveDirection::Down;
        move.speed = 2;
        move.destroyTime = 3;
    });
    // With false the game is held and with true it goes on. The five seconds between must not
    // count towards any of the times below.
    Hub().OnHideGame(false);
    game.Wait(5);
    Hub().OnHideGame(true);

    const auto shownAfter = [&](double seconds) {
        game.Wait(seconds);
        std::string shown;
        // A reference to a destroyed object tests as false, so removed and hidden objects both
        // give a minus.
        for (const Ref<Object>& object : {fading, pickup, notice, sinking})
            shown += object && object->IsShown() ? '+' : '-';
        return shown;
    };
    // The waits add up to 0.55, 0.75, 0.95, 2.95 and 3.05 seconds, so each step brackets the
    // moment at which one more object goes. At 2.95 seconds the sinking one has moved 2 units a
    // second, which gives the 5.9.
    EXPECT_EQ(shownAfter(0.55), "++++");
    EXPECT_EQ(shownAfter(0.2), "-+++");
    EXPECT_EQ(shownAfter(0.2), "--++");
    EXPECT_EQ(shownAfter(2), "---+");
    EXPECT_NEAR(sinking->Position().y, -5.9, 0.05);
    EXPECT_EQ(shownAfter(0.1), "----");
}

TEST(LayoutAdapters, FollowTheFlavour) {
    using Store = StoreBuildType;
    const struct {
        Store flavour;
        bool google, apple;
    } cases[] = {{Store::googleFree, true, false}, {Store::googlePayMent, true, false},
                 {Store::appleFree, false, true},  {Store::applePayMent, false, true},
                 {Store::onstore, false, false},   {Store::udp, false, false}};
    Game game = Veteran();
    for (const auto& store : cases) {
        SCOPED_TRACE(Index(store.flavour));
        // Changed on the running hub, so one game serves for all flavours. The objects built after
        // this line see the new value.
        Hub().storeType = store.flavour;
        // Written for the Google mover and used for the other one too, which works because that
        // one derives from it.
        const auto aside = [](GoogleMoveUIPos& move) { move.xPos = 1; };
        // Hides its object on the Google flavours, whereas the next one shows its object on Google
        // and Apple unless mustShow overrides that.
        EXPECT_EQ(With<GoogleEnableObject>()->IsShown(), !store.google);
        EXPECT_EQ(With<GoogleAppleEnableObject>()->IsShown(), store.google || store.apple);
        EXPECT_TRUE(With<GoogleAppleEnableObject>([](auto& enable) { enable.mustShow = true; })->IsShown());
        EXPECT_EQ(With<GoogleMoveUIPos>(aside)->Position().x == 1, store.google);
        EXPECT_EQ(With<GoogleAppleMoveUIPos>(aside)->Position().x == 1, store.google || store.apple);
    }
}

TEST(LayoutAdapters, FollowTheScreensShapeByStrictBounds) {
    // The height is 1000, so a width of 1580 means a ratio of 1.58, with cells 130 high and 25 of
    // padding. The grid stops changing at 1.7, and the shrinking to 0.8 is seen at 2.17 but not
    // yet at 2.
    const struct {
        float width, cellHeight, paddingTop, scale;
    } shapes[] = {{1333, 190, 75, 1}, {1500, 160, 50, 1}, {1580, 130, 25, 1},
                  {1700, 100, 0, 1},  {2000, 100, 0, 1},  {2170, 100, 0, 0.8f}};
    for (const auto& shape : shapes) {
        Game game = Veteran({.size = {shape.width, 1000}});
        const Object& shelf = Build([](Object& object) {
            object.Add<Rect>();
            object.Add<GridLayout>();
            object.Add<ReSizeOrthoContentGroup>();
            object.Add<IphoneXScaleRectTransform>();
        });
        const GridLayout& grid = *shelf.Find<GridLayout>();
        EXPECT_EQ(std::tuple(grid.cellSize.y, grid.padding.top, shelf.Scale().x),
                  std::tie(shape.cellHeight, shape.paddingTop, shape.scale))
            << shape.width;
    }
}

}  // namespace
}  // namespace game
