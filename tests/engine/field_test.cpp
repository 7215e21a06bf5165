/*
 * Checks contacts, motion, animation and drawing in a bare engine world. The contact tests move a
 * ball around a wall and compare the journal of hook names, which is emptied by reading it. The
 * motion tests step a fixed number of frames and read positions or pictures. The drawing tests
 * read the vertex list, where graphics are recognised by their colour.
 */
#include "engine/contacts/trigger.h"
#include "engine/draw/particle_emitter.h"
#include "engine/draw/texture.h"
#include "engine/motion/animator.h"
#include "engine/motion/dynamic_body.h"
#include "engine/probe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Sprite MakeSprite(std::string name) {
    return Sprite::FromBitmap(std::move(name), {72, 72});
}

// The wall stands at the origin and reaches 1 unit to each side; the ball's radius is 0.5. Members
// are initialised in the order they are declared, so parent has to come before wall, and wall
// before box.
class ContactRules : public ProbeTest {
protected:
    Probe& parent = AddProbe(root(), "parent");
    Probe& wall = AddProbe(parent.object(), "wall");
    Probe& ball = AddProbe(root(), "ball");
    Trigger& box = wall.object().Add<BoxTrigger>(Vec2(2, 2));

    ContactRules() {
        ball.object().Add<CircleTrigger>(0.5f);
        // Throws away the entries made while setting up, so the tests start with an empty journal.
        Journal();
    }

    std::vector<std::string> JournalAfterMovingTo(Vec3 position) {
        ball.object().SetPosition(position);
        Frames(2);
        return Journal();
    }
};

TEST_F(ContactRules, AreReportedOnceOnEnteringToBothObjectsAlone) {
    // The corner is at (1, 1), 0.4 away on both axes. That is a distance of about 0.57, more than
    // the radius of 0.5.
    EXPECT_THAT(JournalAfterMovingTo({1.4f, 1.4f, 0}), IsEmpty()) << "a circle does not reach round a corner";
    EXPECT_THAT(JournalAfterMovingTo({1.4f, 0, 0}), ElementsAre("wall meets ball", "ball meets wall"));
    EXPECT_THAT(JournalAfterMovingTo({0, 0, 0}), IsEmpty());
    EXPECT_THAT(JournalAfterMovingTo({1.9f, 0, 0}), IsEmpty());
    // At 1.9 the ball's edge is at 1.4, clear of the wall. Doubling the scale doubles the radius,
    // and the edge moves to 0.9.
    ball.object().SetScale(2);
    EXPECT_THAT(JournalAfterMovingTo({1.9f, 0, 0}), ElementsAre("wall meets ball", "ball meets wall"));
}

TEST_F(ContactRules, WaitOutAPauseAndCountEnablingAsEntering) {
    Time::SetScale(0);
    EXPECT_THAT(JournalAfterMovingTo({}), IsEmpty());
    Time::SetScale(1);
    EXPECT_THAT(JournalAfterMovingTo({}), ElementsAre("wall meets ball", "ball meets wall"));
    // No frame passes between the two calls, yet the overlap counts as a new contact. The box now
    // comes after the ball, so the ball is told first.
    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_THAT(JournalAfterMovingTo({}), ElementsAre("ball meets wall", "wall meets ball"));
}

TEST_F(ContactRules, ANewcomerMeetsWhatItCoversOnlyInTheNextFrame) {
    // Moves the ball out of the way, so that the wall is all the newcomer meets.
    EXPECT_THAT(JournalAfterMovingTo({5, 5, 0}), IsEmpty());
    Object& tree = AddHidden();
    Probe& newcomer = AddProbe(tree, "newcomer");
    newcomer.object().Add<CircleTrigger>(0.5f);
    tree.Show();
    EXPECT_THAT(Journal(), ElementsAre("newcomer create", "newcomer show"));
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("wall meets newcomer", "newcomer meets wall"));
}

TEST_F(ContactRules, ProjectilesMeetEverythingButEachOther) {
    ball.object().Find<Trigger>()->projectile = true;
    box.projectile = true;
    EXPECT_THAT(JournalAfterMovingTo({}), IsEmpty());
    // The two already overlap, so the contact is reported as soon as one of them stops being a
    // projectile.
    box.projectile = false;
    EXPECT_THAT(JournalAfterMovingTo({}), ElementsAre("wall meets ball", "ball meets wall"));
}

TEST_F(ContactRules, AnObjectDestroyedByOneContactHasNoOther) {
    // This box spans 1.5 to 2.5. The ball at 1.25 reaches from 0.75 to 1.75 and so touches both
    // boxes, but it destroys itself at the first contact, and neither side hears of the second.
    AddProbe(root(), "other").object().Add<BoxTrigger>(Vec2(1, 1), Vec2(2, 0));
    ball.on["meets wall"] = [&] { ball.object().Destroy(); };
    Journal();
    EXPECT_THAT(JournalAfterMovingTo({1.25f, 0, 0}),
                ElementsAre("wall meets ball", "ball meets wall", "ball hide", "ball destroy"));
}

using Motion = WorldTest;

TEST_F(Motion, APushedBodyRisesAndFalls) {
    Object& coin = root().AddChild("coin");
    auto& body = coin.Add<DynamicBody>();
    body.dynamic = true;
    body.AddForce({100, 250});
    Frames(30);
    // The sideways push of 100 covers 1 unit in 30 frames. The upward push is 2.5 times as strong
    // and would cover 2.5 units, of which the pull downwards takes half.
    EXPECT_NEAR(coin.Position().x, 1, 0.01);
    EXPECT_NEAR(coin.Position().y, 1.25, 0.05);
    Frames(35);
    EXPECT_LT(coin.Position().y, 0);
}

TEST_F(Motion, AnAnimatorMissesNoEventAndObeysItsSpeed) {
    Object& figure = root().AddChild("figure");
    const auto& picture = figure.Add<SpriteRenderer>();
    std::string events;
    // Two pictures of 0.5 seconds make a round of one second. NormalisedTime goes on counting past
    // 1, and after 100 frames the second round has reached its second picture.
    auto& animator = figure.Add<Animator>(Clip{{MakeSprite("rest"), MakeSprite("blink")}, 0.5f});
    animator.Add("Swing",
                 {{MakeSprite("up"), MakeSprite("down")},
                  0.001f,
                  false,
                  {{0, [&] { events += "start "; }}, {1, [&] { events += "hit "; }}, {2, [&] { events += "end"; }}}});
    Frames(100);
    EXPECT_EQ(picture.sprite->name, "blink");
    EXPECT_NEAR(animator.NormalisedTime(), 100 * kFrame, 1e-4);

    animator.SetTrigger("Swing");
    // At speed 0 even the event at the very start waits.
    animator.SetSpeed(0);
    Frames(5);
    EXPECT_EQ(events, "");
    animator.SetSpeed(1);
    Frames(5);
    EXPECT_EQ(events, "start hit end");
    EXPECT_EQ(picture.sprite->name, "down");

    // Showing the figure again returns it to its first clip instead of the finished swing.
    figure.Hide();
    figure.Show();
    EXPECT_EQ(picture.sprite->name, "rest");
}

class Drawing : public WorldTest {
protected:
    /// A graphic that the draw list tells apart by its red channel.
    template <class Kind>
    Kind& AddNumbered(Object& object, int number) {
        auto& graphic = object.Add<Kind>(mSprite);
        // The division by 255 is undone when the colour is stored as a byte, so NumbersDrawn gets
        // the number back.
        graphic.colour.r = static_cast<float>(number) / 255;
        return graphic;
    }

    std::vector<int> NumbersDrawn() {
        world.Draw(list);
        std::vector<int> numbers;
        // A graphic takes four vertices, so reading one in four gives one number for each graphic.
        for (std::size_t i = 0; i < list.vertices.size(); i += 4) numbers.push_back(list.vertices[i].colour[0]);
        return numbers;
    }

    DrawList list;

private:
    Sprite mSprite = MakeSprite("square");
};

TEST_F(Drawing, GoesByOrderThenDepthThenTreeWithCanvasesOnTop) {
    // The numbers are the expected places in the drawing order, and 0 marks what must not be
    // drawn. The hat's order of 50 counts only inside its group, so 4 still follows it. The
    // image's 99 does not lift it above the canvas of order 1.
    AddNumbered<Image>(AddElement(AddCanvas(root(), "upper", 1), "image"), 8);
    AddNumbered<Image>(AddElement(AddCanvas(root(), "lower", 0), "image"), 7).sortingOrder = 99;
    AddNumbered<SpriteRenderer>(root().AddChild("ordered", {0, 0, 9}), 6).sortingOrder = 1;
    AddNumbered<SpriteRenderer>(root().AddChild("near", {0, 0, -1}), 5);
    Object& group = root().AddChild("group");
    group.Add<SortingGroup>();
    AddNumbered<SpriteRenderer>(group.AddChild("hat"), 3).sortingOrder = 50;
    AddNumbered<SpriteRenderer>(group.AddChild("cloak"), 2).sortingOrder = -50;
    AddNumbered<SpriteRenderer>(root().AddChild("later"), 4);
    AddNumbered<SpriteRenderer>(root().AddChild("far", {0, 0, 1}), 1);
    AddNumbered<SpriteRenderer>(root().AddChild("hidden"), 0).object().Hide();
    AddNumbered<SpriteRenderer>(root().AddChild("off the screen", {10, 0, 0}), 0);

    EXPECT_THAT(NumbersDrawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // One batch is possible because all the graphics share mSprite.
    EXPECT_EQ(list.batches.size(), 1);
}

TEST_F(Drawing, HasYUpAndMirrorsASpriteTurnedAboutY) {
    Object& object = AddNumbered<SpriteRenderer>(root().AddChild("sprite", {0, 4.5f, 0}), 1).object();
    world.Draw(list);
    // A sprite of 72 pixels is one unit wide, and the screen is 10 units high. Centred at 4.5, it
    // touches the top edge, and its left side is at 640 - 36 = 604. Mirrored, the same vertex is
    // at 640 + 36 = 676.
    EXPECT_EQ(list.vertices.at(0).position, Vec2(604, 0));
    object.Rotate({0, 180, 0});
    world.Draw(list);
    EXPECT_NEAR(list.vertices.at(0).position.x, 676, 0.01);
}

TEST_F(Drawing, ParticlesComeAndGoWithoutTouchingTheOracle) {
    root().AddChild("burst").Add<ParticleEmitter>(
        ParticleEmitter::Settings{.sprites = {MakeSprite("spark")}, .burst = 12});
    Frames(10);
    EXPECT_EQ(NumbersDrawn().size(), 12);
    Frames(60);
    EXPECT_THAT(NumbersDrawn(), IsEmpty());
    // A fresh oracle with the same seed gives the same next number, so the particles drew none
    // from the world's own.
    EXPECT_EQ(world.oracle().NextRandom(), SeededOracle(1, {}).NextRandom());
}

}  // namespace
}  // namespace engine
