/*
 * Compares the software rasteriser with the SDL renderer and checks how textures reach them. The
 * tests build draw lists with AddQuad and read back single pixels or whole pictures. The later
 * ones use TextureCache directly, with upload functions of their own, to see when a picture is
 * read, uploaded, kept and dropped.
 */
#include <SDL.h>

#include <filesystem>

#include "platform/drawing/rasteriser.h"
#include "platform/drawing/sdl_renderer.h"
#include "platform/files/files.h"
#include "platform/files/png.h"
#include "platform/files/temporary_folder.h"
#include "platform/log_watch.h"

namespace platform {
namespace {

using namespace engine;
using namespace testing;
using Rgba = std::array<std::uint8_t, 4>;

constexpr int kSide = 32;
constexpr Box kAll{{0, 0}, {kSide, kSide}};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

void AddQuad(DrawList& list, Box box, Rgba colour, Batch batch = {.clip = kAll}) {
    // Batches count in quads of four vertices: with 8 vertices in the list, the new quad is number
    // 2.
    batch.firstQuad = static_cast<int>(list.vertices.size() / 4);
    batch.quadCount = 1;
    list.batches.push_back(batch);
    // The corners go round the box and serve as texture coordinates too. A box whose min lies
    // beyond its max gives a mirrored quad.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        list.vertices.push_back({box.min + box.Size() * corner, colour, corner});
    }
}

std::shared_ptr<Texture> TextureOf(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    return texture;
}

int Red(const Bitmap& picture, int x, int y) {
    // Four bytes per pixel with red first; at() throws for a pixel behind the end.
    return picture.pixels.at(4 * (y * picture.width + x));
}

// Keeps one renderer for several pictures, so textures uploaded for the first are still there for
// the next. Each member uses the one declared before it, and destruction runs the other way round.
class SdlInMemory {
public:
    Bitmap Picture(const DrawList& list) {
        mRenderer.Draw(list);
        return mRenderer.ReadPixels();
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> mSurface{
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> mSoftware{SDL_CreateSoftwareRenderer(mSurface.get()),
                                                                            SDL_DestroyRenderer};
    SdlRenderer mRenderer{*mSoftware};
};

TEST(Drawing, BothRenderersAgreeOnTintsBlendsAndClips) {
    const auto texture = TextureOf({1, 1, {200, 100, 50, 255}});
    DrawList list;
    AddQuad(list, {{0, 0}, {24, 24}}, {255, 128, 255, 255}, {texture.get(), Blend::Normal, kAll});
    AddQuad(list, {{8, 8}, {40, 40}}, {0, 0, 255, 128}, {nullptr, Blend::Normal, {{0, 0}, {28, 16}}});
    AddQuad(list, {{-4, 20}, {12, 28}}, {255, 255, 255, 128}, {texture.get(), Blend::Additive, kAll});
    // The clip has no width, so this white quad must leave no trace.
    AddQuad(list, kAll, kOpaqueWhite, {nullptr, Blend::Normal, {{5, 5}, {5, 9}}});

    const Bitmap theirs = SdlInMemory().Picture(list);
    const Bitmap ours = Rasterise(list, kSide, kSide);

    // The first quad leaves red at 200. Blue with alpha 128 covers about half of it: 200 * (1 -
    // 128 / 255) is about 100.
    EXPECT_EQ(Red(ours, 10, 10), 100);
    ASSERT_EQ(theirs.pixels.size(), ours.pixels.size());
    // Rounding may differ by up to 3 per channel. A failure prints the index of the pixel.
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) ASSERT_NEAR(ours.pixels[i], theirs.pixels[i], 3) << i / 4;
}

TEST(Drawing, OnlyTheRetouchedPartsOfATextureAreUploadedAgain) {
    const auto texture = TextureOf({kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 255)});
    DrawList list;
    AddQuad(list, kAll, kOpaqueWhite, {texture.get(), Blend::Normal, kAll});
    SdlInMemory sdl;
    sdl.Picture(list);

    // Writes the row number into the red of every pixel, but only the two areas below are reported
    // as changed.
    for (int i = 0; i < kSide * kSide; ++i) texture->bitmap.pixels[4 * i] = static_cast<std::uint8_t>(i / kSide);
    texture->retouched = {{2, 20, 6, 4}, {20, 4, 4, 6}};
    const Bitmap picture = sdl.Picture(list);
    EXPECT_EQ(Red(picture, 6, 22), 22);
    EXPECT_EQ(Red(picture, 22, 8), 8);
    // This pixel was changed as well but lies outside both areas, so the renderer must still show
    // the old white.
    EXPECT_EQ(Red(picture, 22, 22), 255);
}

TEST(Drawing, TranslucentQuadsMeetWithoutSeamOrOverlap) {
    // An edge between two pixels, one through the middle of a pixel, and one at neither place.
    for (const float edge : {16.f, 16.5f, 11.3f}) {
        DrawList list;
        AddQuad(list, {{0, 0}, {edge, edge}}, {255, 0, 0, 128});
        // Runs from right to left, so the shared edge has to be treated alike in both directions.
        AddQuad(list, {{kSide, 0}, {edge, edge}}, {255, 0, 0, 128});
        AddQuad(list, {{0, edge}, {kSide, kSide}}, {255, 0, 0, 128});
        // Coordinates that are not finite must draw nothing; this quad would otherwise turn pixels
        // white.
        AddQuad(list, {{0, 0}, {NAN, INFINITY}}, kOpaqueWhite);
        const Bitmap picture = Rasterise(list, kSide, kSide);
        // On black, one layer gives 128. A gap would give 0, and two layers about 192.
        for (int i = 0; i < kSide * kSide; ++i) ASSERT_EQ(Red(picture, i % kSide, i / kSide), 128) << edge << " " << i;
    }
}

TEST(Drawing, APictureDrawnSmallKeepsItsThinLines) {
    Bitmap stripes{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 255)};
    // The width is a multiple of 8, so the bright pixels line up as columns 0, 8, 16 and 24.
    for (int i = 0; i < kSide * kSide; ++i) stripes.pixels[4 * i] = i % 8 == 0 ? 255 : 0;
    const TemporaryFolder folder;
    const auto texture = std::make_shared<Texture>();
    texture->file = folder.PathOf("stripes.png");
    ASSERT_FALSE(WriteFileSafely(texture->file, EncodePng(stripes)));

    DrawList list;
    AddQuad(list, {{0, 0}, {4, 4}}, kOpaqueWhite, {texture.get(), Blend::Normal, kAll});
    // Each drawn pixel covers 8 by 8 of the picture, with one bright column in eight, so the
    // average is about 31. Picking a single pixel would give 0 or 255.
    EXPECT_NEAR(Red(Rasterise(list, kSide, kSide), 1, 1), 255 / 8, 2);
}

TEST(Drawing, TexturesAreUploadedOnceAndDroppedWhenIdleOrGone) {
    using Cache = TextureCache<std::shared_ptr<int>>;
    const auto counter = std::make_shared<int>(0);
    // The counter doubles as the uploaded texture. Its value counts the uploads, and its owners
    // besides this test are the copies that the cache holds.
    Cache cache([&counter](const Pixels&) {
        ++*counter;
        return counter;
    });
    auto texture = TextureOf({1, 1, {1, 2, 3, 4}});
    const auto frames = [&](int count, bool draws) {
        for (int i = 0; i < count; ++i) {
            if (draws) cache.For({texture.get()}, {});
            cache.EndFrame();
        }
        return std::pair(*counter, counter.use_count() - 1);
    };

    // A texture in use outlives the idle limit without a second upload.
    EXPECT_THAT(frames(2 * Cache::kIdleFrames, true), Pair(1, 1));
    texture->retouched.push_back({0, 0, 1, 1});
    EXPECT_THAT(frames(1, true), Pair(2, 1));
    // Unused for longer than the limit, the copy is dropped, and the next draw has to upload
    // again.
    EXPECT_THAT(frames(Cache::kIdleFrames + 60, false), Pair(2, 0));
    EXPECT_THAT(frames(1, true), Pair(3, 1));
    texture.reset();
    // Once its owner is gone, the copy goes within 60 frames, without waiting for the idle limit.
    EXPECT_THAT(frames(60, false), Pair(3, 0));
}

TEST(Drawing, PicturesReadTogetherOrAheadAreThoseReadOneByOne) {
    const TemporaryFolder folder;
    std::vector<std::shared_ptr<Texture>> textures;
    DrawList list;
    for (int i = 0; i < 6; ++i) {
        textures.push_back(std::make_shared<Texture>());
        textures.back()->file = folder.PathOf(fmt::format("{}.png", i));
        // One file is damaged, and the last batch repeats the first texture.
        const Bitmap picture{i + 1, 2, std::vector<std::uint8_t>(std::size_t{8} * (i + 1), 40 * i)};
        ASSERT_FALSE(WriteFileSafely(textures.back()->file, i == 3 ? "not a picture" : EncodePng(picture)));
        AddQuad(list, kAll, kOpaqueWhite, {textures.back().get(), Blend::Normal, kAll});
    }
    AddQuad(list, kAll, kOpaqueWhite, {textures.front().get(), Blend::Normal, kAll});

    // The upload returns a copy of the pixels, so that what each cache has read can be compared.
    const auto upload = [](const Pixels& pixels) { return pixels.Copy(); };
    TextureCache<Bitmap> alone(upload);
    TextureCache<Bitmap> together(upload);
    TextureCache<Bitmap> ahead(upload);
    LogWatch log;
    std::vector<Bitmap> expected;
    for (const Batch& batch : list.batches) expected.push_back(alone.For(batch, list));
    ahead.Adopt(ReadAheadFor(list));
    together.Prepare(list);
    // Neither reads a file again, and what was read ahead outlives its owners until it is drawn.
    std::filesystem::remove_all(folder.Path());
    // Gives up the test's own hold on the last texture, while its batch still points to it. What
    // was read ahead must keep it alive.
    const std::weak_ptr<Texture> last = std::exchange(textures.back(), nullptr);
    ASSERT_FALSE(last.expired());
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        for (TextureCache<Bitmap>* cache : {&together, &ahead}) {
            const Bitmap& read = cache->For(list.batches[i], list);
            EXPECT_EQ(std::tie(read.width, read.height, read.pixels),
                      std::tie(expected[i].width, expected[i].height, expected[i].pixels));
        }
    }
    // Each of the three caches warns once about the damaged file. Drawing from what was prepared
    // does not warn again.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("3.png"), HasSubstr("3.png"), HasSubstr("3.png")));
    ahead.EndFrame();
    EXPECT_TRUE(last.expired());
}

}  // namespace
}  // namespace platform
