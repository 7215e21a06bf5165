/*
 * Checks the life of objects: hooks, destruction, templates, scene changes, the screen shape and
 * transforms. Probes write their hooks into a shared journal, and a function placed in a probe's
 * "on" map runs inside the named hook, which lets a test disturb the tree while it is being
 * walked. The expected journals therefore fix the order of the hooks as well as their number.
 * Destruction and scene loading are spread over frames, so those tests step the world before they
 * look.
 */
#include "engine/draw/screen.h"
#include "engine/probe.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Hooks = ProbeTest;

TEST_F(Hooks, FollowShowingAndHidingThroughTheTree) {
    Object& tree = AddHidden();
    Probe& a = AddProbe(tree, "a");
    AddProbe(a.object(), "child");
    AddProbe(tree, "never").object().Hide();
    // The lower activationOrder puts this probe first on showing although it was added last. On
    // quitting, the order is that of the tree.
    AddProbe(tree, "early").activationOrder = -1;
    EXPECT_THAT(Journal(), IsEmpty());

    tree.Show();
    // A second Show or Hide in a row has no effect and leaves no entry.
    tree.Show();
    EXPECT_THAT(Journal(),
                ElementsAre("early create", "early show", "a create", "a show", "child create", "child show"));
    a.object().Hide();
    a.object().Hide();
    a.object().Show();
    EXPECT_THAT(Journal(), ElementsAre("a hide", "child hide", "a show", "child show"));
    world.Quit();
    // Quit goes through the tree once for each kind of hook: all quit, then all hide, then all
    // destroy. The hidden probe was never created and so has no entry.
    EXPECT_THAT(Journal(), ElementsAre("a quit", "child quit", "early quit", "a hide", "child hide", "early hide",
                                       "a destroy", "child destroy", "early destroy"));
}

TEST_F(Hooks, HidingInOnCreateGivesNoOnShowAndSparesTheChildren) {
    Object& tree = AddHidden();
    Probe& window = AddProbe(tree, "window");
    AddProbe(window.object(), "row");
    window.on["create"] = [&] { window.object().Hide(); };

    tree.Show();
    // The children are reached only after their parent is shown, so the row is not even created
    // yet. The later Show does not repeat the window's create.
    EXPECT_THAT(Journal(), ElementsAre("window create", "window hide"));
    window.object().Show();
    EXPECT_THAT(Journal(), ElementsAre("window show", "row create", "row show"));
}

TEST_F(Hooks, MayChangeTheTreeThatIsBeingWalked) {
    Object& tree = AddHidden();
    Probe& a = AddProbe(tree, "a");
    Probe& b = AddProbe(tree, "b");
    Probe& c = AddProbe(tree, "c");
    a.on["show"] = [&] {
        // b is hidden before the walk reaches it and so gets no hooks at all.
        b.object().Hide();
        // Makes the list of children grow a good deal while it is being walked.
        for (int i = 0; i < 50; ++i) tree.AddChild("filler");
        AddProbe(tree, "new");
        // c moves to a place that the walk also visits, yet it is created and shown just once.
        c.object().SetParent(a.object());
    };
    tree.Show();
    EXPECT_THAT(Journal(), ElementsAre("a create", "a show", "new create", "new show", "c create", "c show"));

    // The tree is shown again in the middle of being hidden. The hiding stops there, so c stays
    // shown and has no entry.
    a.on["hide"] = [&] { tree.Show(); };
    tree.Hide();
    EXPECT_THAT(Journal(), ElementsAre("a hide", "a show"));
    EXPECT_TRUE(c.IsShown());
}

using Destruction = ProbeTest;

TEST_F(Destruction, WaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Probe& parent = AddProbe(root(), "parent");
    const Ref<Probe> child = AddProbe(parent.object(), "child");
    const Ref<Object> bystander = AddProbe(root(), "bystander").object();
    parent.on["destroy"] = [&] {
        // The child's destroy hook has already run here, but its Ref still holds, so a parent can
        // use its children while it is being destroyed.
        EXPECT_TRUE(child);
        bystander->Destroy();
    };
    Journal();

    child->object().Destroy();
    parent.object().Destroy();
    // Destroy only marks the object, and the Ref holds until the end of the frame. The child is
    // marked directly and through its parent, but its hooks run once.
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("child hide", "parent hide", "child destroy", "parent destroy", "bystander hide",
                                       "bystander destroy"));
    EXPECT_EQ(world.ObjectCount(), 0);

    // A new object must not bring the old Refs back to life, even if it takes over the place of a
    // destroyed one.
    root().AddChild("newcomer");
    EXPECT_FALSE(child || bystander);
}

TEST_F(Destruction, AnEmptyRefAbandonsOnlyTheCallbackThatUsesIt) {
    const Ref<Object> gone = root().AddChild("gone");
    gone->Destroy();
    Frames(1);

    Object& tree = AddHidden();
    AddProbe(tree, "careless").on["create"] = [&] {
        // Using the empty Ref ends this callback here. The probe's show hook and the next probe
        // run as usual.
        gone->Hide();
        ADD_FAILURE() << "went on after using an empty Ref";
    };
    AddProbe(tree, "next");
    tree.Show();
    EXPECT_THAT(Journal(), ElementsAre("careless create", "careless show", "next create", "next show"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Ref<Object>"), HasSubstr("OnCreate of Probe"),
                                                HasSubstr("Hidden/careless"))));
}

TEST_F(Destruction, DropsGuardedCallbacksAndLogListeners) {
    /// Listens for as long as it exists, as an on-screen console does.
    struct Console : Component {
        int& heard;
        // Declared after heard, which the listener uses, so the reference is bound before
        // listening starts and listening ends first on destruction. The line logged inside the
        // listener does not reach the listener again; otherwise this would never end.
        Log::Subscription listener = Log::Listen([this](const LogLine&) {
            heard += 10;
            Log::Info("an echo");
        });
        explicit Console(int& heard) : heard(heard) {}
    };
    Probe& owner = AddProbe(root(), "owner");
    int heard = 0;
    const auto reply = owner.Guarded([&heard](int amount) { heard += amount; });
    owner.object().Add<Console>(heard);
    owner.object().Hide();
    reply(1);
    Log::Info("a line");
    EXPECT_EQ(heard, 11);

    owner.object().Destroy();
    Frames(1);
    reply(1);
    Log::Info("a line");
    EXPECT_EQ(heard, 11);
}

using Templates = ProbeTest;

TEST_F(Templates, CopiesHaveRunTheirHooksAndCarryLaterSettings) {
    const Template recipe("copy", [this](Object& copy) {
        copy.Add<SortingGroup>(1);
        // The position is set before the hooks run, so OnCreate can rely on it. The second copy
        // has a parent at the same point and still finds (3, 4, 0), so the position given to
        // Instantiate is a world position.
        AddProbe(copy, "part").on["create"] = [&copy] { EXPECT_EQ(copy.Position(), Vec3(3, 4, 0)); };
    });
    Object& first = Instantiate(recipe, Vec3(3, 4, 0));
    EXPECT_THAT(Journal(), ElementsAre("part create", "part show"));

    // The change is made through a copy of the template, yet it applies to what recipe builds
    // later. Objects built earlier keep their value.
    Template(recipe).Configure<SortingGroup>([](SortingGroup& group) { group.sortingOrder = 2; });
    EXPECT_EQ(Instantiate(recipe, first, Vec3(3, 4, 0)).Find<SortingGroup>()->sortingOrder, 2);
    EXPECT_EQ(first.Find<SortingGroup>()->sortingOrder, 1);
}

using Scenes = ProbeTest;

TEST_F(Scenes, ReplaceEachOtherWhilePersistentObjectsStay) {
    world.AddScene("Next", [this](Object& scene) { AddProbe(scene, "new").object().SetTag("Root"); });
    const Ref<Object> old = AddProbe(root(), "old").object();
    old->SetTag("Root");
    AddProbe(*old, "child");
    Object& folded = old->AddChild("folded");
    folded.Hide();
    AddProbe(folded, "never");
    AddProbe(root(), "kept").object().MakePersistent();
    Journal();

    // Loading goes on while time is stopped. After 15 frames, half of the 0.5 seconds has passed
    // and the old scene is still whole.
    Time::SetScale(0);
    const auto load = LoadSceneAsync("Next", 0.5f);
    Frames(15);
    EXPECT_NEAR(load->progress, 0.5f, 0.01f);
    EXPECT_EQ(FindWithTag("Root"), old);
    EXPECT_THAT(Journal(), IsEmpty());

    Frames(16);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(world.SceneName(), "Next");
    EXPECT_EQ(FindWithTag("Root")->name(), "new");
    // The old scene is destroyed completely before the new one is created. The persistent probe
    // has no entry, and neither has the one under the folded object, which was never created.
    EXPECT_THAT(Journal(),
                ElementsAre("old hide", "child hide", "old destroy", "child destroy", "new create", "new show"));
}

TEST_F(Scenes, KeepTheirShapeBetweenBarsUntilTheNextOne) {
    world.AddScene("Next", [](Object&) {});
    world.Step({kFrame, {1280, 960}});
    // The scene keeps its height of 720, so the 240 spare pixels are split into bars of 120 above
    // and below.
    EXPECT_EQ(CurrentScreen().Viewport(), (Box{{0, 120}, {1280, 840}}));
    // Canvas coordinates start at the centre with y upwards, so the top left corner of the
    // viewport is (-640, 360).
    EXPECT_EQ(CurrentScreen().PixelToCanvas({0, 120}), Vec2(-640, 360));

    world.OpenScene("Next");
    EXPECT_EQ(CurrentScreen().Viewport(), (Box{{0, 0}, {1280, 960}}));
    EXPECT_EQ(CurrentScreen().CanvasSize(), Vec2(1280, 960));
}

MATCHER_P(IsNear, expected, testing::PrintToString(std::vector{expected.x, expected.y, expected.z})) {
    const Vec3 gap = arg - expected;
    // Compares squares to spare the root: 1e-8 squared stands for a distance of 0.0001.
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-8f;
}

using Transforms = WorldTest;

TEST_F(Transforms, TurnAboutZBeforeYAndMirrorTheirChildren) {
    Object& hero = root().AddChild("hero", {5, 0, 0});
    Object& muzzle = hero.AddChild("muzzle", {1, 2, 0});
    EXPECT_THAT(muzzle.Position(), IsNear(Vec3(6, 2, 0)));
    hero.Rotate({0, 180, 0});
    // The half turn mirrors the muzzle about the hero: 5 + 1 becomes 5 - 1, and its height stays.
    EXPECT_THAT(muzzle.Position(), IsNear(Vec3(4, 2, 0)));
    EXPECT_THAT(muzzle.Right(), IsNear(Vec3(-1, 0, 0)));

    Object& shot = root().AddChild("shot", {1, 1, 0});
    shot.Rotate({0, 180, 30});
    // Turning by 30 degrees about z gives (0.87, 0.5), and the half turn about y then flips x. The
    // other order would point down and to the left.
    const Vec3 upAndLeft(-0.8660254f, 0.5f, 0);
    EXPECT_THAT(shot.Right(), IsNear(upAndLeft));

    hero.SetScale(2);
    // The new parent is mirrored and scaled by 2, but the shot keeps its place, direction and
    // length in the world, so its local pose has to be worked out anew.
    shot.SetParent(muzzle);
    EXPECT_THAT(shot.Position(), IsNear(Vec3(1, 1, 0)));
    EXPECT_THAT(shot.WorldPose().xAxis, IsNear(upAndLeft));
}

}  // namespace
}  // namespace engine
