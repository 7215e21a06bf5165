/*
 * Feeds SDL events to the real window and checks what the application makes of them. Send and its
 * helpers put events into SDL's queue; Frame lets the window turn them into input, steps the
 * application with it and returns it. Nothing queued takes effect before the next Frame. The text
 * tests open an entry on the keyboard and keep its handle, through which they see the text and
 * whether it was confirmed.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/ui/inspector.h"
#include "platform/application_test.h"
#include "platform/keyboard/keyboard.h"

namespace platform {
namespace {

using namespace testing;
using engine::TouchPhase;
using engine::Vec2;

/// The real window on SDL's stand-in for a display, fed with the events that a display would send.
class WindowTest : public ApplicationTest {
protected:
    WindowTest() : ApplicationTest(std::make_shared<Window>("Test", Vec2(1280, 720))) {
        // The driver and the hints have to be set before Open. The Window itself already exists by
        // now, as it was made for the base class.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window.Open();
        // Takes whatever events the opening has queued, so that a test starts with its own.
        Frame();
    }

    engine::FrameInput Frame() {
        engine::FrameInput input = window.Poll(device().keyboard());
        application.Step(input);
        return input;
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void Key(SDL_Keycode key) { Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
    static void Change(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    static void Text(Uint32 type, const char* text) {
        SDL_Event event{.edit = {.type = type}};
        // Both kinds of event hold their text in arrays of 32 bytes, so anything longer than 31
        // would be cut. The longest text sent here, the family emoji, takes 25.
        SDL_strlcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text, sizeof event.edit.text);
        Send(event);
    }
    std::vector<std::string> Texts() { return engine::Inspector::Texts(application.world()); }

    // The cast holds because the constructor passed a Window as the host.
    Window& window = static_cast<Window&>(*host);
};

// Leaves the touch's first field open and compares only phase and position.
auto Is(TouchPhase phase, Vec2 position) {
    return FieldsAre(_, phase, position);
}

TEST_F(WindowTest, AClickShorterThanAFrameBeginsAndThenEnds) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONUP, 12, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_BUTTON_RIGHT);
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.5f}});
    // The press and release came together, but a touch that began and ended in one frame could be
    // missed, so the release waits for the next. The right button gives no touch. A finger's
    // position is a fraction of the window: half of 1280 by 720 is 640, 360.
    EXPECT_THAT(Frame().touches, ElementsAre(Is(TouchPhase::Began, {10, 20}), Is(TouchPhase::Began, {640, 360})));
    EXPECT_THAT(Frame().touches, ElementsAre(Is(TouchPhase::Ended, {12, 20}), Is(TouchPhase::Held, {640, 360})));
    EXPECT_THAT(Frame().touches, SizeIs(1));
}

TEST_F(WindowTest, EscapeIsTheBackKeyOncePerPressAndTheWheelReachesTheFrame) {
    Key(SDLK_ESCAPE);
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}});
    const engine::FrameInput pressed = Frame();
    EXPECT_TRUE(pressed.backPressed);
    EXPECT_EQ(pressed.wheel, 2);

    // A key held down keeps sending repeats, and these must not count as new presses.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    const engine::FrameInput held = Frame();
    EXPECT_FALSE(held.backPressed);
    EXPECT_EQ(held.wheel, 0);
}

TEST_F(WindowTest, IsAwayWhileMinimisedButNotForMerelyLosingTheFocus) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Change(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(window.IsAway());
    Change(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(window.IsAway());
    Change(SDL_WINDOWEVENT_RESTORED);
    // No release was sent: being minimised ends the touch, at its last position, so that nothing
    // stays pressed on return.
    EXPECT_THAT(Frame().touches, ElementsAre(Is(TouchPhase::Ended, {10, 20})));
    EXPECT_FALSE(window.IsAway() || window.IsClosing());
    Send({.type = SDL_QUIT});
    Frame();
    EXPECT_TRUE(window.IsClosing());
}

TEST_F(WindowTest, TextEntryTakesComposedLettersAndEndsWithEnter) {
    const auto entry = device().keyboard().Open("a");
    Frame();
    Text(SDL_TEXTINPUT, "น้ำ");
    // Takes away only the last code point, the vowel, and leaves the letter with its tone mark.
    Key(SDLK_BACKSPACE);
    // Letters still being composed are shown before the caret. The finished "한" then replaces them
    // and does not follow them.
    Text(SDL_TEXTEDITING, "하");
    Frame();
    EXPECT_THAT(Texts(), ElementsAre("aน้하|"));
    EXPECT_THAT(engine::Inspector::Problems(application.world()), IsEmpty());
    EXPECT_FALSE(entry->done);

    Text(SDL_TEXTINPUT, "한");
    Key(SDLK_RETURN);
    Frame();
    EXPECT_THAT(*entry, FieldsAre("aน้한", true));
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(WindowTest, TextEntryIsBoundedAndEndsWithTheBackKeyATouchBesideItOrItsOwner) {
    Keyboard& keyboard = device().keyboard();
    auto entry = keyboard.Open("");
    for (int i = 0; i < 100; ++i) keyboard.Insert("가\n");
    Frame();
    // The line breaks are left out, and each "가" takes 3 bytes in UTF-8, so the limit counts
    // characters and not bytes.
    EXPECT_EQ(entry->text.size(), 3 * Keyboard::kLongestText);
    EXPECT_THAT(engine::Inspector::Problems(application.world()), IsEmpty());
    Key(SDLK_ESCAPE);
    Frame();
    // The back key closes the entry without confirming it.
    EXPECT_FALSE(entry->done || keyboard.IsOpen());

    entry = keyboard.Open("");
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 500);
    Mouse(SDL_MOUSEBUTTONUP, 640, 500);
    Frame();
    // The touch beside the entry belongs to the keyboard and must not reach the game below. Its
    // release arrives with the following frame, by which time the entry is confirmed.
    EXPECT_THAT(engine::Input::Touches(), IsEmpty());
    Frame();
    EXPECT_TRUE(entry->done);

    entry = keyboard.Open("");
    // The owner signals that it no longer wants the text by dropping its handle, and the next
    // frame closes the entry.
    entry.reset();
    Frame();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(WindowTest, CtrlVAndShiftInsertPasteTheClipboardUnderTheFieldsLimits) {
    Keyboard& keyboard = device().keyboard();
    const auto entry = keyboard.Open("Fenn ");
    Frame();
    // Without a display SDL keeps a clipboard of its own.
    SDL_SetClipboardText("😀\tand\r\n\u200b\u202e밀짚");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    Frame();
    // The tab, the line break, the zero-width space and the mark that reverses the direction are
    // dropped; the emoji and the letters stay.
    EXPECT_EQ(entry->text, "Fenn 😀and밀짚");
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_INSERT, .mod = KMOD_RSHIFT}}});
    Frame();
    EXPECT_THAT(Texts(), ElementsAre("Fenn 😀and밀짚😀and밀짚|"));

    // Neither the key alone nor another chord pastes.
    for (const SDL_Keysym keys : {SDL_Keysym{.sym = SDLK_v}, SDL_Keysym{.sym = SDLK_v, .mod = KMOD_SHIFT},
                                  SDL_Keysym{.sym = SDLK_INSERT}, SDL_Keysym{.sym = SDLK_INSERT, .mod = KMOD_CTRL}}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = keys}});
    }
    Frame();
    EXPECT_EQ(entry->text, "Fenn 😀and밀짚😀and밀짚");

    SDL_SetClipboardText(std::string(100, 'x').c_str());
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_RCTRL}}});
    Frame();
    // The text before it has 17 characters: 5 for "Fenn " and 6 for each of the two pastes. The
    // x's fill what is left, and the rest is cut.
    EXPECT_EQ(entry->text, "Fenn 😀and밀짚😀and밀짚" + std::string(Keyboard::kLongestText - 17, 'x'));
    EXPECT_THAT(engine::Inspector::Problems(application.world()), IsEmpty());

    Key(SDLK_RETURN);
    Frame();
    const std::string confirmed = entry->text;
    EXPECT_TRUE(entry->done);
    // The test still holds the handle, but a confirmed text must no longer change.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    Frame();
    EXPECT_EQ(entry->text, confirmed);
}

TEST_F(WindowTest, TheLimitCutsOnlyBetweenLettersAsTheReaderSeesThemHoweverTheyCome) {
    // The cases are worked out for a limit of 64 code points. A flag takes 2, so it fits after 62
    // letters but not after 63; the family takes 7 and fits after 57. After "b" the flag would
    // reach 65, and the "c" behind it is dropped too, although it alone would fit.
    const auto letters = [](int count) { return std::string(static_cast<std::size_t>(count), 'a'); };
    const std::string flag = "🇰🇷";
    const std::string family = "👨\u200d👩\u200d👧\u200d👦";
    struct Case {
        std::string before;
        std::string added;
        std::string after;
    };
    const std::vector<Case> cases = {
        {letters(63), flag, letters(63)},
        {letters(62), flag, letters(62) + flag},
        {letters(60), family, letters(60)},
        {letters(57), family, letters(57) + family},
        {letters(62), "b" + flag + "c", letters(62) + "b"},
        // An accent after its letter, a Thai cluster, a Korean syllable in its parts.
        {letters(63), "e\u0301", letters(63)},
        {letters(61), "น้ำ", letters(61) + "น้ำ"},
        {letters(62), "น้ำ", letters(62)},
        {letters(62), "\u1112\u1161\u11ab", letters(62)},
        // What the field holds is never cut back: a joiner that would build on its last emoji is taken whole or not.
        {letters(61) + "👨", "\u200d👩", letters(61) + "👨\u200d👩"},
        {letters(62) + "👨", "\u200d👩", letters(62) + "👨"},
    };
    Keyboard& keyboard = device().keyboard();
    for (const Case& example : cases) {
        // Each way of entering text has to keep to the same limit.
        for (const char* way : {"typed", "composed", "pasted"}) {
            const auto entry = keyboard.Open(example.before);
            Frame();
            if (way == std::string_view("typed")) {
                Text(SDL_TEXTINPUT, example.added.c_str());
            } else if (way == std::string_view("composed")) {
                Text(SDL_TEXTEDITING, example.added.c_str());
                // Enter takes over the letters still being composed, and so the limit must apply
                // to them here too.
                Key(SDLK_RETURN);
            } else {
                SDL_SetClipboardText(example.added.c_str());
                Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
            }
            Frame();
            EXPECT_EQ(entry->text, example.after) << way << " " << example.added << " after " << example.before.size();
            keyboard.Cancel();
            Frame();
        }
    }
}

// The game is built while the window opens, and may ask for these before it is.
TEST(WindowBeforeItOpens, HasItsFirstSizeAndKeepsTheWishToStayAwake) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Window window("Test", Vec2(640, 360));
    window.KeepAwake(true);
    EXPECT_EQ(window.Size(), Vec2(640, 360));
    window.Open();
    // The wish was made before the window opened, so opening has to carry it out.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    window.KeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace platform
