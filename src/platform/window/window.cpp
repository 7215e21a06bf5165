/*
 * Wraps an SDL window and its renderer, and turns SDL's events into the input of a frame. Connect
 * starts the video, Open makes the window, and after that each frame goes through Poll and Show.
 * Poll empties the event queue: keys and text go to the keyboard, fingers and the mouse to the
 * touch tracker, and the rest changes the window's own state. Positions are handed on in pixels,
 * though SDL gives the mouse in window points. The members that Open fills are set under a lock,
 * which Size, Capture, OpenLink and KeepAwake take as well.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/files/hush.h"
#include "platform/keyboard/keyboard.h"
#include "platform/window/message_lines.h"

namespace platform {
namespace {

using engine::Vec2;

// In window points, as SDL takes it: at two pixels to a point, the smallest window is 640 by 360
// pixels.
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
/// Of the box's lines, so that it stays narrower than the screen and reads well.
constexpr int kBoxColumns = 60;
/// Also how soon a signal is noticed while minimised.
constexpr int kLongestWaitMilliseconds = 250;
/// No touch screen numbers its fingers below zero.
constexpr std::int64_t kMouseFinger = -1;

// A signal handler may do little more than set a flag of this type. IsClosing reads it, and
// nothing sets it back.
volatile std::sig_atomic_t signalled = 0;

void SetHints() {
    // The click that brings the window to the front counts as a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger is not reported again as a mouse, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool StartVideo() {
    const Hush hush;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back on a driver that shows nothing.
    return SDL_getenv("SDL_VIDEODRIVER") || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

/// Ctrl+V, or Shift+Insert, as desktops have it.
bool IsPaste(const SDL_Keysym& keys) {
    const bool control = (keys.mod & KMOD_CTRL) != 0;
    const bool shift = (keys.mod & KMOD_SHIFT) != 0;
    const bool other = (keys.mod & (KMOD_ALT | KMOD_GUI)) != 0;
    if (other) return false;
    // Ctrl+Shift+V passes as well, but Ctrl+Shift+Insert does not.
    return (keys.sym == SDLK_v && control) || (keys.sym == SDLK_INSERT && shift && !control);
}

void Paste(Keyboard& keyboard) {
    if (!keyboard.IsOpen() || SDL_HasClipboardText() != SDL_TRUE) return;
    // SDL allocates this copy, so it has to be freed by SDL_free and not by delete.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) keyboard.Insert(text.get());
}

}  // namespace

Window::Window(std::string title, Vec2 size)
    : mTitle(std::move(title)),
      mFirstSize(size),
      mWindow(nullptr, SDL_DestroyWindow),
      mSdlRenderer(nullptr, SDL_DestroyRenderer) {}

// Textures belong to the SDL renderer, and that to the window, so they go in this order. Left to
// the members' own destructors, they would go only after SDL_Quit.
Window::~Window() {
    mRenderer.reset();
    mSdlRenderer.reset();
    mWindow.reset();
    SDL_Quit();
}

// Open calls this too, so an earlier call merely brings the failure forward. The flag is set last,
// so that a call after a failed one tries again.
void Window::Connect() {
    if (mConnected) return;
    // SDL would do this too, but not for a signal that the starting shell left ignored.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
    // SDL reads the screen saver hint as the video starts, so the hints have to be set before.
    SetHints();
    if (!StartVideo()) {
        throw std::runtime_error(
            "There is no display: start the game from a desktop or under xvfb-run (from the package xvfb), or play "
            "without a window through build/playtest, which ./check builds");
    }
    mConnected = true;
}

void Window::Open() {
    Connect();
    // Made before the lock is taken, so that the game is not held up meanwhile.
    decltype(mWindow) window(
        SDL_CreateWindow(mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(mFirstSize.x),
                         static_cast<int>(mFirstSize.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    // Without a window there is no renderer either, so the one check below covers both failures.
    // Whatever was made is freed when it throws.
    decltype(mSdlRenderer) renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr,
                                    SDL_DestroyRenderer);
    if (!renderer) throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);

    // From here on the others that take the lock find either no window or a complete one.
    const std::lock_guard opening(mOpening);
    mWindow = std::move(window);
    mSdlRenderer = std::move(renderer);
    mRenderer.emplace(*mSdlRenderer);
    // Before the video starts SDL ignores the wish, and the screen saver is allowed by default.
    if (mAwake) SDL_DisableScreenSaver();
}

void Window::SetIcon(const std::string& file) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!icon) return engine::Log::Warn("The icon {} cannot be read: {}", file, SDL_GetError());
    // SDL copies the picture, so the surface may be freed on return.
    SDL_SetWindowIcon(mWindow.get(), icon.get());
}

void Window::Tell(const std::string& line) const {
    // Where there is no display, SDL tries one way of showing the box after another, and complains of each.
    const Hush hush;
    const std::string lines = BrokenIntoLines(line, kBoxColumns);
    // SDL can show this box before the video has started, and without a parent window, so this
    // also works for a failure in Connect or Open.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, mTitle.c_str(), lines.c_str(), mWindow.get());
}

Vec2 Window::Size() const {
    const std::lock_guard opening(mOpening);
    // They stay zero when there is no renderer or the query fails, and the size asked for at the
    // start is returned instead.
    int width = 0;
    int height = 0;
    if (mSdlRenderer) SDL_GetRendererOutputSize(mSdlRenderer.get(), &width, &height);
    return width > 0 && height > 0 ? Vec2(width, height) : mFirstSize;
}

engine::Bitmap Window::Capture(const engine::DrawList& list) {
    const std::lock_guard opening(mOpening);
    // Drawn but not presented, since SDL does not promise what the back buffer holds after a
    // present. Before Open, value() throws std::bad_optional_access.
    mRenderer.value().Draw(list);
    return mRenderer->ReadPixels();
}

void Window::Show(const engine::DrawList& list) {
    mRenderer.value().Draw(list);
    // The renderer was made with vertical sync, so this may wait for the display's next refresh.
    SDL_RenderPresent(mSdlRenderer.get());
}

bool Window::OpenLink(const std::string& address) {
    const std::lock_guard opening(mOpening);
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warn("{} cannot be opened: {}", address, SDL_GetError());
        return false;
    }
    // Set only when the desktop took the address; HandleWindow moves it on as the focus changes.
    mLink = Link::Opened;
    return true;
}

void Window::KeepAwake(bool awake) {
    const std::lock_guard opening(mOpening);
    // Remembered even without a window, so that Open can apply it.
    mAwake = awake;
    if (!mWindow) return;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

engine::FrameInput Window::Poll(Keyboard& keyboard) {
    // Comes before the events are read, so that a field opened in the last frame already gets the
    // text typed for it.
    FollowKeyboard(keyboard);
    engine::FrameInput input;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, keyboard, input);
    // Asked after the events, so that a resize among them counts for this frame.
    input.windowSize = Size();
    input.pointer = mPointer;
    // No frame runs while away, so the ends of touches are kept for the return.
    if (!IsAway()) input.touches = mTouches.NextFrame();
    return input;
}

void Window::WaitForEvents() const {
    // Given no event to fill, SDL leaves the one it finds in the queue, where the next Poll
    // handles it.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
}

bool Window::IsClosing() const {
    return mClosing || signalled != 0;
}

void Window::Handle(const SDL_Event& event, Keyboard& keyboard, engine::FrameInput& input) {
    switch (event.type) {
        case SDL_QUIT: mClosing = true; break;
        case SDL_APP_WILLENTERBACKGROUND: mMinimised = true; break;
        case SDL_APP_DIDENTERFOREGROUND: mMinimised = false; break;
        // The graphics device has lost its textures, so those kept from before cannot be drawn any
        // more.
        case SDL_RENDER_DEVICE_RESET: mRenderer->ForgetTextures(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key, keyboard, input); break;
        case SDL_TEXTINPUT: keyboard.Insert(event.text.text); break;
        case SDL_TEXTEDITING: keyboard.Compose(event.edit.text); break;
        default: HandlePointer(event, input);
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: mMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: mMinimised = false; break;
        // Losing the focus matters only after a link was opened: Opened becomes Followed, while
        // None stays None. Gaining it back clears either.
        case SDL_WINDOWEVENT_FOCUS_LOST: mLink = mLink == Link::None ? Link::None : Link::Followed; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: mLink = Link::None; break;
        default: break;
    }
    // Checked after every window event. Repeating it is harmless, as a released contact simply
    // stays released.
    if (IsAway()) mTouches.ReleaseAll();
}

void Window::HandlePointer(const SDL_Event& event, engine::FrameInput& input) {
    // SDL gives a finger's place as fractions of the window: (0.5, 0.25) in 1280 by 720 pixels is
    // (640, 180).
    const auto fingerAt = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * Size(); };
    switch (event.type) {
        case SDL_FINGERDOWN: mTouches.Press(event.tfinger.fingerId, fingerAt()); break;
        case SDL_FINGERMOTION: mTouches.Move(event.tfinger.fingerId, fingerAt()); break;
        case SDL_FINGERUP: mTouches.Release(event.tfinger.fingerId, fingerAt()); break;
        // Added up, since a frame may bring several. Scrolling right counts like scrolling down:
        // both lower the sum.
        case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY - event.wheel.preciseX; break;
        case SDL_MOUSEMOTION:
            mPointer = Vec2(event.motion.x, event.motion.y) * PixelsPerPoint();
            // Without the button held there is no such contact and this does nothing, but the
            // pointer still follows the mouse.
            mTouches.Move(kMouseFinger, mPointer);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons neither press nor move the pointer.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mPointer = Vec2(event.button.x, event.button.y) * PixelsPerPoint();
            if (event.type == SDL_MOUSEBUTTONDOWN) mTouches.Press(kMouseFinger, mPointer);
            if (event.type == SDL_MOUSEBUTTONUP) mTouches.Release(kMouseFinger, mPointer);
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& event, Keyboard& keyboard, engine::FrameInput& input) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        // A key held down repeats, but goes back once. Backspace below does not check this, so
        // holding it keeps erasing.
        case SDLK_AC_BACK: input.backPressed |= event.repeat == 0; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: keyboard.Confirm(); break;
        case SDLK_BACKSPACE: keyboard.EraseLast(); break;
        default:
            if (IsPaste(event.keysym)) Paste(keyboard);
            break;
    }
}

void Window::FollowKeyboard(const Keyboard& keyboard) const {
    // Compares the wish with SDL's own state, so that text input is started or stopped only on a
    // change.
    if (keyboard.IsOpen() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!keyboard.IsOpen()) return SDL_StopTextInput();

    // The field's box is in pixels, but SDL wants points. It is set before the input starts, so
    // that an input method can place its window by it.
    const Vec2 corner = keyboard.FieldBox().min / PixelsPerPoint();
    const Vec2 size = keyboard.FieldBox().Size() / PixelsPerPoint();
    const SDL_Rect field{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                         static_cast<int>(size.y)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Vec2 Window::PixelsPerPoint() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    // Output pixels over window points: 1280 over 640 gives 2. A window without a size counts as
    // 1, which avoids dividing by zero here and in FollowKeyboard.
    return width > 0 && height > 0 ? Size() / Vec2(width, height) : Vec2(1);
}

}  // namespace platform
