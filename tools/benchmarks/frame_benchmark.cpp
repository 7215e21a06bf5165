#include <SDL.h>

#include <cmath>
#include <map>

#include "comparison.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/world.h"
#include "platform/drawing/sdl_renderer.h"
#include "platform/text/load_fonts.h"

namespace {

using namespace engine;

constexpr int kSprites = 300;
constexpr int kNumbers = 20;
constexpr int kSpriteSide = 48;
constexpr float kFrame = 1.f / 60;

class Orbiter : public Component {
public:
    explicit Orbiter(int index)
        : mAngle(static_cast<float>(index)), mRadius(static_cast<float>(index + 1) / kSprites) {}

private:
    void OnUpdate() override {
        mAngle += Time::Delta();
        object().SetPosition(Vec3(8 * std::cos(mAngle), 4.5f * std::sin(mAngle), 0) * mRadius);
        object().Rotate({0, 0, 180 * Time::Delta()});
    }

    float mAngle;
    float mRadius;
};

class Counter : public Component {
public:
    Counter(Text& label, int start) : mLabel(label), mValue(start) {}

private:
    void OnUpdate() override {
        mValue = (mValue + 137) % 9'000'000;
        mLabel->Set(std::to_string(1'000'000 + mValue));
    }

    Ref<Text> mLabel;
    int mValue;
};

void BuildBusyScene(Object& root) {
    const std::vector<std::uint8_t> pixels(std::size_t{4} * kSpriteSide * kSpriteSide, 200);
    const Sprite sprite = Sprite::FromBitmap("square", {kSpriteSide, kSpriteSide, pixels});
    for (int i = 0; i < kSprites; ++i) {
        Object& object = root.AddChild("Sprite");
        object.Add<SpriteRenderer>(sprite);
        object.Add<Orbiter>(i);
    }
    Object& canvas = AddCanvas(root, "Canvas");
    for (int i = 0; i < kNumbers; ++i) {
        Object& object = AddElement(canvas, "Number", Place::At(Anchor::TopLeft, {10, -34 * i}, {200, 30}));
        object.Add<Counter>(object.Add<Text>(TextStyle{.outline = 0.12f}), i * 54'321);
    }
}

/// A window that does not wait for the display; in memory where there is none.
class Surface {
public:
    Surface() {
        if (SDL_VideoInit(nullptr) != 0) SDL_VideoInit("dummy");
        const glm::ivec2 size = Screen::kReferenceSize;
        SDL_CreateWindowAndRenderer(size.x, size.y, 0, &mWindow, &mRenderer);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() {
        SDL_DestroyRenderer(mRenderer);
        SDL_DestroyWindow(mWindow);
        SDL_VideoQuit();
    }

    SDL_Renderer* renderer() const { return mRenderer; }

    std::string Name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(mRenderer, &info);
        return fmt::format("{} on {}", info.name, SDL_GetCurrentVideoDriver());
    }

    /// Reading a pixel back waits for the drawing, whose cost would otherwise fall to the next frame.
    void Finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(mRenderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        SDL_RenderPresent(mRenderer);
    }

private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

/// The least that any program could do: it is handed finished quads, and only passes them to SDL.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer* renderer) : mRenderer(renderer) {}

    void Draw(const DrawList& list) {
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
        for (int quad = static_cast<int>(mIndices.size()) / 6; quad < std::ssize(list.vertices) / 4; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(4 * quad + corner);
        }
        SDL_RenderClear(mRenderer);
        for (const Batch& batch : list.batches) {
            const auto* first = reinterpret_cast<const SDL_Vertex*>(&list.vertices[std::size_t{4} * batch.firstQuad]);
            SDL_RenderGeometry(mRenderer, TextureFor(*batch.texture), first, 4 * batch.quadCount, mIndices.data(),
                               6 * batch.quadCount);
        }
    }

private:
    /// The renderer owns it.
    SDL_Texture* TextureFor(const Texture& source) {
        SDL_Texture*& texture = mTextures[{&source, source.revision}];
        if (texture) return texture;
        const Bitmap& bitmap = source.bitmap;
        texture =
            SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), 4 * bitmap.width);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    SDL_Renderer* mRenderer;
    std::map<std::pair<const Texture*, int>, SDL_Texture*> mTextures;
    std::vector<int> mIndices;
};

/// A whole frame of the engine against a bare SDL loop that draws the same quads. The ratio should stay below 1.25.
void BusyFrameAgainstBareSdl(benchmark::State& state) {
    const Surface surface;
    if (!surface.renderer()) return state.SkipWithError(SDL_GetError());
    World world({.fonts = platform::LoadFonts(STRAWBANE_ASSETS)});
    BuildBusyScene(world.SceneRoot());
    platform::SdlRenderer renderer(*surface.renderer());
    BareLoop bare(surface.renderer());
    DrawList list;

    const auto engineFrame = [&] {
        world.Step({kFrame});
        world.Draw(list);
        renderer.Draw(list);
        surface.Finish();
    };
    const auto bareFrame = [&] {
        bare.Draw(list);
        surface.Finish();
    };
    Compare(state, engineFrame, bareFrame);
    state.counters["quads"] = static_cast<double>(list.vertices.size()) / 4;
    state.SetLabel(surface.Name());
}
BENCHMARK(BusyFrameAgainstBareSdl)->Iterations(500)->Unit(benchmark::kMicrosecond);

Routine Sleep() {
    co_await Seconds(1e6f);
}

/// The engine's share of the same frame, beside so many hidden objects and as many sleeping routines.
void BusyFrameBesideIdlers(benchmark::State& state) {
    World world({.fonts = platform::LoadFonts(STRAWBANE_ASSETS)});
    BuildBusyScene(world.SceneRoot());
    auto& sleeper = world.SceneRoot().AddChild("Sleeper").Add<Component>();
    for (int i = 0; i < state.range(0); ++i) {
        Object& hidden = world.SceneRoot().AddChild("Hidden");
        hidden.Add<SpriteRenderer>();
        hidden.Add<Orbiter>(i);
        hidden.Hide();
        sleeper.Start(Sleep());
    }

    DrawList list;
    const auto frame = [&] {
        world.Step({kFrame});
        world.Draw(list);
    };
    frame();
    while (state.KeepRunning()) frame();
}
BENCHMARK(BusyFrameBesideIdlers)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
