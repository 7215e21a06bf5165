/*
 * Checks which button a touch presses and when its action fires. Tests describe the touches of
 * each frame, as down, held or up at a place, step the world with them, and then compare the names
 * of the buttons that fired. Stacked canvases, covers and windows decide who gets a touch, and
 * changes between press and release must cancel it. The last test compares draw lists to see how a
 * button looks in each state.
 */
#include "engine/draw/texture.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Buttons = UiTest;

Image& AddCover(Object& parent) {
    Image& cover = AddElement(parent, "Cover").Add<Image>();
    // Added last to its parent, it lies above what is already there and takes the touches without
    // being a button.
    cover.blocksTouches = true;
    return cover;
}

TEST_F(Buttons, FireOnlyWhenReleasedWhereTheyWerePressed) {
    const Button& button = AddButton(canvas, "a");
    AddButton(canvas, "b", {200, 0});

    Step({Down()});
    EXPECT_TRUE(button.IsPressed());
    Step({Hold({200, 0})});
    EXPECT_FALSE(button.IsPressed());
    // Neither fires: "a" was pressed but left, and "b" is under the release but was never pressed.
    Step({Up({200, 0})});
    EXPECT_THAT(TakeFired(), IsEmpty());

    Step({Down()});
    // Leaving the button does not give up the press; coming back before the release still fires
    // it.
    Step({Hold({200, 0})});
    Step({Up()});
    EXPECT_THAT(TakeFired(), ElementsAre("a"));
}

TEST_F(Buttons, TheOneDrawnLastTakesTheTouchEvenIfDisabled) {
    Object& overlay = AddCanvas(root(), "Overlay", 1);
    // Being last in the tree does not help against the overlay's higher order.
    canvas.BringToFront();
    AddButton(canvas, "low");
    AddButton(canvas, "high");
    Button& top = AddButton(overlay, "top");

    Tap();
    // A disabled button still swallows the touch, so the second tap fires nothing. Once the
    // overlay is hidden, "high" wins over "low" as the later sibling.
    top.interactable = false;
    Tap();
    overlay.Hide();
    Tap();
    EXPECT_THAT(TakeFired(), ElementsAre("top", "high"));
}

TEST_F(Buttons, OfCanvasesWithTheSameOrderTheLaterInTheTreeTakesTheTouch) {
    Object& lower = AddCanvas(root(), "Lower");
    Object& persistent = AddCanvas(root(), "Persistent");
    AddButton(AddCanvas(root().AddChild("Holder"), "Nested"), "nested");
    AddButton(lower, "lower");
    AddButton(persistent, "persistent");
    // Persistent objects come after the whole scene, so this canvas wins first. Without it the
    // nested canvas is the later one, as its holder was added after "Lower", until "Lower" is
    // moved to the end.
    persistent.MakePersistent();

    Tap();
    persistent.Hide();
    Tap();
    lower.BringToFront();
    Tap();
    EXPECT_THAT(TakeFired(), ElementsAre("persistent", "nested", "lower"));
}

TEST_F(Buttons, DoNotFireAfterSomethingCameBetweenPressAndRelease) {
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"hidden", [](Button& button) { button.object().Hide(); }},
        {"shown anew",
         [](Button& button) {
             button.object().Hide();
             button.object().Show();
         }},
        {"disabled", [](Button& button) { button.interactable = false; }},
        {"doomed", [](Button& button) { button.object().Destroy(); }},
        {"destroyed",
         [this](Button& button) {
             button.object().Destroy();
             // One more frame with the finger down lets the destruction finish before the release,
             // unlike in the case above it, where both fall into the same frame.
             Step({Hold()});
         }},
        {"covered", [](Button& button) { AddCover(*button.object().parent()); }},
        {"modal", [](Button& button) { button.object().parent()->AddChild("Window").Add<Modal>(); }},
        {"touch lost", [this](Button&) { Step({}); }},
    };
    for (const auto& [name, interfere] : cases) {
        Object& page = AddElement(canvas, "Page");
        Button& button = AddButton(page, name);
        Step({Down()});
        ASSERT_TRUE(button.IsPressed());
        // The button may be gone after this, so it must not be touched again.
        interfere(button);
        Step({Up()});
        EXPECT_THAT(TakeFired(), IsEmpty());
        // Takes the cover or the window of this case along, which would otherwise block the next
        // one.
        page.Hide();
    }
}

TEST_F(Buttons, EachFingerPressesItsOwnAndTwoOnOneFireItOnce) {
    AddButton(canvas, "a");
    AddButton(canvas, "b", {200, 0});
    // Fingers 1 and 3 share "a", while finger 2 has "b" and lifts first. The two on "a" lift in
    // the same frame and fire it once.
    Step({Down({}, 1), Down({200, 0}, 2), Down({}, 3)});
    Step({Hold({}, 1), Up({200, 0}, 2), Hold({}, 3)});
    Step({Up({}, 1), Up({}, 3)});
    EXPECT_THAT(TakeFired(), ElementsAre("b", "a"));
}

TEST_F(Buttons, ATouchThatOpensAWindowDoesNotPressWhatAppears) {
    struct Opener : Component {
        Ref<Object> window;
        void OnUpdate() override {
            if (Input::PrimaryPressed()) window->Show();
        }
    };
    Object& window = AddElement(canvas, "Window");
    window.Add<Modal>();
    AddButton(window, "buy");
    window.Hide();
    canvas.Add<Opener>().window = window;

    // The window opens in the frame of the press, with its button right under the finger. The
    // release must not count for a button that was not there when the touch began; a second tap
    // does.
    Tap();
    EXPECT_THAT(TakeFired(), IsEmpty());
    Tap();
    EXPECT_THAT(TakeFired(), ElementsAre("buy"));
}

TEST_F(Buttons, TheGamePollsEveryTouchOverThemAndSeesTheReleaseBeforeTheyFire) {
    struct Poller : Component {
        std::vector<std::string>& notes;
        explicit Poller(std::vector<std::string>& notes) : notes(notes) {}
        void OnUpdate() override {
            for (const Touch& touch : Input::Touches())
                notes.push_back(touch.phase == TouchPhase::Ended ? "up" : "down");
        }
    };
    std::vector<std::string> notes;
    AddButton(canvas, "a").onClick = [&notes] { notes.emplace_back("fired"); };
    AddCover(canvas);
    // Cover and window keep touches from the button but not from a game that polls them, so the
    // first tap gives both notes and no "fired".
    canvas.AddChild("Window").Add<Modal>();
    root().Add<Poller>(notes);

    Tap();
    EXPECT_THAT(notes, ElementsAre("down", "up"));
    // The children are the button, the cover and the window. The later one goes first so that the
    // other index holds either way, and the frame after it completes the destruction.
    canvas.Child(2).Destroy();
    canvas.Child(1).Destroy();
    Frames(1);
    notes.clear();
    Tap();
    // The game's update sees the finger lift before the action runs.
    EXPECT_THAT(notes, ElementsAre("down", "up", "fired"));
}

TEST_F(Buttons, AnActionMayReplaceItselfAndFail) {
    Button& button = AddButton(canvas, "a");
    button.onClick = [&button, message = std::string(40, 'x')] {
        // This drops the action while it is still running, and the message captured in it is used
        // afterwards. The button therefore has to keep a running action alive until it returns.
        // Forty letters are too many for a string's inline buffer in the usual libraries, so the
        // text lies on the heap.
        button.onClick = nullptr;
        throw std::runtime_error(message);
    };
    Tap();
    Tap();
    // One error for two taps: the second finds no action.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string(40, 'x'))));
}

TEST_F(Buttons, LookPressedAndDisabledWithoutMovingOrLosingTheirSprite) {
    // Each call makes a sprite with a texture of its own, so the texture of a batch tells which
    // one was drawn.
    const auto picture = [] { return Sprite::FromBitmap("picture", {1, 1, {0, 0, 0, 255}}); };
    Button& button = AddButton(canvas, "a");
    const Image& face = button.object().Add<Image>(picture());
    button.pressedSprite = picture();
    AddElement(button.object(), "Icon").Add<Image>().solid = true;
    const DrawList idle = Drawn();

    Step({Down()});
    const DrawList pressed = Drawn();
    EXPECT_EQ(pressed.batches[0].texture, button.pressedSprite->texture.get());
    // The first quad is the button's face and the second its icon. The face stays where it is, and
    // with it the area that can be touched, while the icon sinks.
    EXPECT_EQ(pressed.vertices[0].position, idle.vertices[0].position);
    EXPECT_EQ(pressed.vertices[4].position, idle.vertices[4].position + Vec2(0, Button::kSink));

    Step({Up()});
    button.interactable = false;
    const DrawList disabled = Drawn();
    // Disabled, the button keeps its normal sprite and is merely drawn darker.
    EXPECT_EQ(disabled.batches[0].texture, face.sprite->texture.get());
    EXPECT_LT(disabled.vertices[0].colour[0], idle.vertices[0].colour[0]);
}

}  // namespace
}  // namespace engine
