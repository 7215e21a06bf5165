// The least that a program with a window does before its first frame. The time it takes belongs to SDL, the display and
// the graphics driver, and the game's start is held against it.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) {
        return EXIT_FAILURE;
    }
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::fputs("The first frame is on the screen\n", stderr);
    std::getchar();
    SDL_Quit();
    return EXIT_SUCCESS;
}
