#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace benchmarks {

/// A window that does not wait for the display; in memory where there is none.
class Surface {
public:
    /// Throws std::runtime_error if not even that can be had.
    Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    SDL_Renderer& renderer() const { return *mRenderer; }
    /// Says what does the drawing.
    std::string Name() const;
    /// Waits for the drawing, whose cost would otherwise fall to the next frame, and shows it.
    void Finish() const;

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

}  // namespace benchmarks
