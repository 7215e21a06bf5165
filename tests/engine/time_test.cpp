/*
 * Checks routines, delayed calls, tweens, easings, random ranges, dates and float rounding against
 * exact frame numbers. An actor notes the number of the current frame whenever one of its routines
 * or calls runs, and the tests compare those notes after stepping the world. Frames last a
 * sixtieth of a second, so 0.1 seconds are 6 frames. Several tests change the time scale, which
 * delayed calls, tweens and game-time waits follow but real-time waits do not.
 */
#include <cmath>
#include <set>

#include "engine/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the frames in which its routines and calls get to run.
class Actor : public Component {
public:
    std::vector<int> frames;

    void Note() { frames.push_back(static_cast<int>(Time::Frame())); }

    template <class Wait>
    Routine NoteAround(Wait wait) {
        // The first note is made as soon as the routine starts and the second when the wait is
        // over, so their difference is the length of the wait.
        Note();
        co_await std::move(wait);
        Note();
    }
    Routine EachFrame() {
        // Has no end of its own: something has to stop it.
        while (true) {
            co_await NextFrame();
            Note();
        }
    }
    Routine Sleep(float seconds) { co_await Seconds(seconds); }
    Routine Nothing() { co_return; }
    // The action is taken by value because it runs a frame later, when the caller's temporary is
    // long gone; the parameter lives in the coroutine itself.
    Routine DoThenWait(Action action) {
        co_await NextFrame();
        action();
        Note();
        co_await NextFrame();
        Note();
    }
    Routine StartAndNote(Action action) {
        action();
        co_await NextFrame();
        Note();
    }
};

class Routines : public WorldTest {
protected:
    Actor& actor = root().AddChild("actor").Add<Actor>();

    /// How many frames a wait takes, or -1 if it is not over in two seconds.
    template <class Wait>
    int FramesOf(Wait wait) {
        actor.frames.clear();
        const RoutineHandle routine = actor.Start(actor.NoteAround(std::move(wait)));
        Frames(120);
        // A wait that is still open after 120 frames would otherwise add its second note to a
        // later measurement.
        actor.Stop(routine);
        return actor.frames.size() == 2 ? actor.frames[1] - actor.frames[0] : -1;
    }
};

TEST_F(Routines, EveryWaitTakesAtLeastAFrame) {
    EXPECT_EQ(FramesOf(NextFrame()), 1);
    EXPECT_EQ(FramesOf(Seconds(0)), 1);
    // A duration that is not a number counts as zero; it must not wait for ever.
    EXPECT_EQ(FramesOf(Seconds(NAN)), 1);
    EXPECT_EQ(FramesOf(Seconds(0.1f)), 6);
    EXPECT_EQ(FramesOf(RealSeconds(1)), 60);
    // A routine that ends at once and an empty handle still cost the waiter one frame.
    EXPECT_EQ(FramesOf(actor.Nothing()), 1);
    EXPECT_EQ(FramesOf(RoutineHandle()), 1);
}

TEST_F(Routines, AWaiterResumesInTheFrameInWhichTheOtherEnds) {
    // 30 frames and not 31: being nested or started separately adds no frame to the wait.
    EXPECT_EQ(FramesOf(actor.Sleep(0.5f)), 30);
    EXPECT_EQ(FramesOf(actor.Start(actor.Sleep(0.5f))), 30);

    const RoutineHandle endless = actor.Start(actor.Sleep(100));
    // Stopping a routine also releases whoever waits for its handle, here after half a second of
    // its hundred.
    actor.After(0.5f, [&] { actor.Stop(endless); });
    EXPECT_EQ(FramesOf(endless), 30);
}

TEST_F(Routines, OnlyGameTimeStandsStillAtTimeScaleZero) {
    Time::SetScale(0);
    EXPECT_EQ(FramesOf(NextFrame()), 1);
    EXPECT_EQ(FramesOf(RealSeconds(0.5f)), 30);
    // Game time stands still, so the wait is still open after two real seconds.
    EXPECT_EQ(FramesOf(Seconds(0.5f)), -1);
    Time::SetScale(2);
    // At double speed half a second of game time passes in a quarter of a real one, which is 15
    // frames.
    EXPECT_EQ(FramesOf(Seconds(0.5f)), 15);
}

TEST_F(Routines, OneStartedInsideAFrameDoesNotResumeInIt) {
    // The delayed call runs in frame 1, where the new routine makes its first note at once. Its
    // wait must not end in that same frame, so the second note is 2.
    actor.After(0, [&] { actor.Start(actor.NoteAround(NextFrame())); });
    Frames(3);
    EXPECT_THAT(actor.frames, ElementsAre(1, 2));
}

TEST_F(Routines, AreStoppedByHandleOrByMethodTogetherWithTheirParts) {
    // The outer routine notes 0 when it starts. In frame 1 its inner routine and the two started
    // below note once each. Stopping by method ends those two but not the inner one, which belongs
    // to the outer, so frame 2 gets one note. Stopping the outer routine ends its inner one too,
    // and stopping it twice is allowed.
    const RoutineHandle outer = actor.Start(actor.NoteAround(actor.EachFrame()));
    actor.Start(&Actor::EachFrame);
    actor.Start(&Actor::EachFrame);
    Frames(1);
    actor.Stop(&Actor::EachFrame);
    Frames(1);
    actor.Stop(outer);
    actor.Stop(outer);
    Frames(1);
    EXPECT_FALSE(outer);
    EXPECT_THAT(actor.frames, ElementsAre(0, 1, 1, 1, 2));
}

TEST_F(Routines, HidingEndsThemForGoodAlsoFromInside) {
    Object& object = actor.object();
    // Hiding ends this routine while it is running. It still gets as far as its next wait, hence
    // the note in frame 1, but showing the object again does not revive it. Starting a routine on
    // the hidden object gives an empty handle.
    actor.Start(actor.DoThenWait([&] {
        object.Hide();
        EXPECT_FALSE(actor.Start(&Actor::EachFrame));
        object.Show();
    }));
    actor.Start(&Actor::EachFrame);
    Frames(3);
    EXPECT_THAT(actor.frames, ElementsAre(1));

    actor.frames.clear();
    // Three frames have passed, so the outer routine notes 3. The inner one then hides the object
    // during the start itself, and neither makes another note.
    actor.Start(actor.NoteAround(actor.StartAndNote([&] { object.Hide(); })));
    object.Show();
    Frames(3);
    EXPECT_THAT(actor.frames, ElementsAre(3));
}

TEST_F(Routines, MayDestroyTheirOwnObjectOrFail) {
    // Using an empty reference throws. The error is reported with the component's name and ends
    // just this routine; the world goes on.
    const RoutineHandle failing = actor.Start(actor.DoThenWait([] { Ref<Object>()->Hide(); }));
    Frames(1);
    EXPECT_FALSE(failing);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a routine of Actor")));

    // The object goes away while its own routine is still on the stack, so the routine has to be
    // unwound after that.
    const RoutineHandle suicidal = actor.Start(actor.DoThenWait([&] { actor.object().Destroy(); }));
    Frames(2);
    EXPECT_FALSE(suicidal);
    EXPECT_EQ(world.ObjectCount(), 0);
}

using DelayedCalls = Routines;

TEST_F(DelayedCalls, SurviveHidingButNotCancellingOrTheirComponent) {
    // The first two calls are cancelled, one by method and one by handle. The others are due after
    // 0.2 and 0.3 seconds, the last being made while the object is already hidden. Sixty frames at
    // scale 0 do not count, so they run in frames 60 + 12 and 60 + 18.
    actor.After(0.1f, &Actor::Note);
    actor.Cancel(&Actor::Note);
    actor.Cancel(actor.After(0.1f, &Actor::Note));
    actor.After(0.2f, &Actor::Note);
    actor.object().Hide();
    actor.After(0.3f, &Actor::Note);
    Time::SetScale(0);
    Frames(60);
    EXPECT_THAT(actor.frames, IsEmpty());
    Time::SetScale(1);
    Frames(60);
    EXPECT_THAT(actor.frames, ElementsAre(72, 78));

    actor.After(0.2f, [] { ADD_FAILURE() << "outlived its component"; });
    actor.object().DestroyAfter(0.1f);
    Frames(60);
    EXPECT_EQ(world.ObjectCount(), 0);
}

using Tweens = Routines;

TEST_F(Tweens, LandExactlyBeforeAWaitOfTheSameLengthResumes) {
    Object& object = actor.object();
    // 0.035 seconds end between two frames. The wait is started before the tween, yet once it is
    // over the object must stand exactly on its goal, with no rounding left.
    for (const float seconds : {0.f, 0.035f, 0.1f, 0.18f, 1.f}) {
        const float goal = seconds - 12.3f;
        const RoutineHandle wait = actor.Start(actor.Sleep(seconds));
        Tween::MoveY(object, goal, seconds, Ease::InSine);
        while (wait) Frames(1);
        EXPECT_EQ(object.Position().y, goal) << seconds;
    }
}

TEST_F(Tweens, EaseOutByDefaultPauseWithPlayAndDieWithTheirTarget) {
    Object& object = actor.object();
    const Tween::Handle move = Tween::MoveX(object, 4, 1);
    Frames(30);
    // Half the time gives three quarters of the way with the default easing: 0.75 * 4 = 3.
    EXPECT_NEAR(object.Position().x, 3, 1e-4);

    Time::SetScale(0);
    // A tween in real time finishes its half second in 30 frames although the scale is 0, while
    // the move stays at 3.
    Tween::Fade(object, 0, 0.5f)->InRealTime();
    Frames(30);
    EXPECT_NEAR(object.Position().x, 3, 1e-4);
    EXPECT_EQ(object.opacity, 0);

    object.Destroy();
    Frames(2);
    EXPECT_FALSE(move);
}

TEST(Easings, StartAndEndInPlaceAndPassTheirMiddles) {
    const std::pair<Ease, float> middles[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InSine, 0.29289f}, {Ease::InOutSine, 0.5f},   {Ease::OutQuint, 0.96875f},
        {Ease::InOutExpo, 0.5f},  {Ease::OutBack, 1.08770f}, {Ease::InOutElastic, 0.5f}};
    for (const auto& [ease, middle] : middles) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        // The middle value tells the curves apart, as all of them share their ends. OutBack passes
        // its goal on the way, so values above 1 are allowed in between, but progress outside 0 to
        // 1 is clamped.
        EXPECT_NEAR(Eased(ease, 0.5f), middle, 1e-4);
        EXPECT_EQ(Eased(ease, NAN), 0);
        EXPECT_EQ(Eased(ease, 2), 1);
    }
}

TEST_F(Tweens, JumpInArcsAndTurnTheShortWay) {
    Object& object = actor.object();
    object.Rotate({0, 0, 10});
    Tween::Jump(object, {4, 0, 0}, 2, 1, 1, Ease::Linear);
    // From 10 to 350 degrees the short way is 20 degrees back through 0. Halfway the object is
    // upright and its right is 1; the long way would pass 180 and give -1.
    Tween::Rotate(object, {0, 0, 350}, 1, Ease::Linear);
    Frames(30);
    EXPECT_NEAR(object.Position().y, 2, 1e-4);
    EXPECT_NEAR(object.Right().x, 1, 1e-4);
    Frames(30);
    EXPECT_EQ(object.Position(), Vec3(4, 0, 0));
}

using TimeAndChance = WorldTest;

TEST_F(TimeAndChance, AStallCountsAsOneLongFrame) {
    world.Step({3600});
    EXPECT_EQ(Time::RealNow(), World::kLongestFrame);
}

TEST_F(TimeAndChance, RangesAcceptEqualAndReversedBounds) {
    std::set<int> rising;
    std::set<int> falling;
    for (int i = 0; i < 200; ++i) {
        // The first bound is included and the second is not, also when they are reversed: -1 to 2
        // gives -1, 0, 1 and 2 to -1 gives 2, 1, 0. With 200 draws, missing one of three values is
        // practically impossible.
        rising.insert(Random::Range(-1, 2));
        falling.insert(Random::Range(2, -1));
        EXPECT_NEAR(Random::Range(3.f, 1.f), 2, 1);
    }
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(0.7f, 0.7f), 0.7f);
}

TEST(Oracle, ASeedAlwaysGivesTheSameDraws) {
    const auto draws = [](std::uint64_t seed) {
        SeededOracle oracle(seed, {});
        return std::vector{oracle.NextRandom(), oracle.NextRandom(), oracle.NextRandom()};
    };
    EXPECT_EQ(draws(5), draws(5));
    // Not one draw of one seed may turn up among those of the other.
    EXPECT_THAT(draws(5), testing::Each(testing::Not(testing::AnyOfArray(draws(6)))));
}

TEST(Oracle, DatesKnowTheirWeekdayAndLeapYears) {
    const DateTime leapDay{2028, 2, 29};
    // That day is a Tuesday, so Monday counts as 1.
    EXPECT_EQ(leapDay.Weekday(), 2);
    EXPECT_EQ(leapDay.DaysInMonth(), 29);
}

TEST(SinglePrecision, ProductsAreRoundedBeforeTheyAreAdded) {
    // The exact square is 1 + 2^-11 + 2^-24, and the last term is lost when the product is rounded
    // to a float. Volatile keeps the compiler from working out the result beforehand, so the test
    // sees what the machine does.
    const volatile float factor = 1 + 0x1p-12f;
    const float value = factor;
    EXPECT_EQ(value * value - (1 + 0x1p-11f), 0) << "a fused multiply-add keeps the last 2^-24";
}

}  // namespace
}  // namespace engine
