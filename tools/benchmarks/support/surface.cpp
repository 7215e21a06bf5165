/*
 * Opens a window with an SDL renderer, falling back to the dummy video driver if the usual one
 * fails, and closes a frame by waiting for its drawing before showing it.
 */
#include "support/surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/draw/screen.h"

namespace benchmarks {

Surface::Surface() {
    // SDL reads this hint when it creates a renderer, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_VideoInit(nullptr) != 0) SDL_VideoInit("dummy");
    const glm::ivec2 size = engine::Screen::kReferenceSize;
    if (SDL_CreateWindowAndRenderer(size.x, size.y, 0, &mWindow, &mRenderer) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

Surface::~Surface() {
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_VideoQuit();
}

std::string Surface::Name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer, &info);
    return fmt::format("{} on {}", info.name, SDL_GetCurrentVideoDriver());
}

void Surface::Finish() const {
    // A pixel cannot be read back until everything has been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading comes before presenting, because the back buffer's contents are undefined
    // afterwards. The pixel's value does not matter.
    SDL_RenderReadPixels(mRenderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(mRenderer);
}

}  // namespace benchmarks
