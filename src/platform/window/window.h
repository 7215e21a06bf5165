#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/drawing/sdl_renderer.h"
#include "platform/host.h"
#include "platform/window/touch_tracker.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;
struct SDL_WindowEvent;

namespace platform {

class Keyboard;

/// The real window, with its mouse, touch screen and keys. There is one at a time.
class Window : public Host {
public:
    /// Shows nothing yet, so that a start that fails for another reason does not flash a window.
    Window(std::string title, engine::Vec2 size);
    ~Window() override;

    /// Throws std::runtime_error if there is no display. From here on SIGINT and SIGTERM count as closing the window.
    void Connect();
    /// Connects first, if that has not been done. Most of the time goes into loading the graphics driver, and the game
    /// may get ready on another thread meanwhile: what it asks of the window waits, or is kept for the opening.
    void Open();
    /// For the title bar and the task bar, from a PNG file. One that cannot be read leaves the desktop's own icon.
    void SetIcon(const std::string& file);
    /// Shows a line in a box of the desktop's own, broken into lines of a readable width, over the window if it is
    /// open, and waits until the player closes it. It needs no connection first; without a display it does nothing.
    void Tell(const std::string& line) const;

    engine::Vec2 Size() const override;
    engine::Bitmap Capture(const engine::DrawList& list) override;
    bool OpenLink(const std::string& address) override;
    void KeepAwake(bool awake) override;

    /// Everything that happened since the last call; typing goes straight to the keyboard. `seconds` is left at 0.
    engine::FrameInput Poll(Keyboard& keyboard);
    /// Sleeps until there is something to poll, or for a moment at most.
    void WaitForEvents() const;
    void Show(const engine::DrawList& list);
    /// For the next frame, once the window is open.
    void Adopt(ReadAhead read) { mRenderer.value().Adopt(std::move(read)); }

    bool IsClosing() const;
    bool IsMinimised() const { return mMinimised; }
    /// Minimised, or left for a link that it opened.
    bool IsAway() const { return mMinimised || mLink == Link::Followed; }

private:
    enum class Link { None, Opened, Followed };

    void Handle(const SDL_Event& event, Keyboard& keyboard, engine::FrameInput& input);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandlePointer(const SDL_Event& event, engine::FrameInput& input);
    static void HandleKey(const SDL_KeyboardEvent& event, Keyboard& keyboard, engine::FrameInput& input);
    void FollowKeyboard(const Keyboard& keyboard) const;
    /// More than 1 on a dense screen, where SDL counts mouse positions in larger units.
    engine::Vec2 PixelsPerPoint() const;

    std::string mTitle;
    engine::Vec2 mFirstSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> mSdlRenderer;
    std::optional<SdlRenderer> mRenderer;
    /// Held while `Open` hands over what it made, and by what the game may call while it runs.
    mutable std::mutex mOpening;
    bool mAwake = false;
    bool mConnected = false;

    TouchTracker mTouches;
    engine::Vec2 mPointer;
    bool mClosing = false;
    bool mMinimised = false;
    Link mLink = Link::None;
};

}  // namespace platform
