/*
 * Draws lists as indexed triangles through SDL, with textures from a cache that creates and
 * updates them by the two functions it is given. A frame clears the target, prepares the cache,
 * draws the batches in order and then closes the cache's frame. A picture that fails to upload is
 * logged and becomes an empty image, and a batch that gets one is skipped.
 */
#include "platform/drawing/sdl_renderer.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace platform {

// The upload function holds this object's address, so the renderer must stay where it was made.
SdlRenderer::SdlRenderer(SDL_Renderer& renderer)
    : mRenderer(&renderer), mTextures([this](const Pixels& pixels) { return Upload(pixels); }, Retouch) {}

void SdlRenderer::Draw(const engine::DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer);

    mTextures.Prepare(list);
    // Empty at first, so the first batch always sets its rectangle; after that SDL is told only of
    // changes.
    std::optional<engine::Box> clip;
    PixelRect pixels;
    for (const engine::Batch& batch : list.batches) {
        if (clip != batch.clip) {
            clip = batch.clip;
            pixels = PixelRect::Within(batch.clip, width, height);
            const SDL_Rect rect{pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top};
            SDL_RenderSetClipRect(mRenderer, &rect);
        }
        // An empty batch need not have a first vertex, which DrawBatch refers to.
        if (batch.quadCount > 0 && !pixels.IsEmpty()) DrawBatch(batch, list);
    }
    mTextures.EndFrame();
}

engine::Bitmap SdlRenderer::ReadPixels() const {
    engine::Bitmap bitmap;
    SDL_GetRendererOutputSize(mRenderer, &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    // After a failure the caller still gets a picture of the full size, so only the log tells of
    // it.
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), 4 * bitmap.width) != 0) {
        engine::Log::Error("The screen cannot be captured: {}", SDL_GetError());
    }
    // What a window keeps in its fourth channel means nothing.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = SDL_ALPHA_OPAQUE;
    return bitmap;
}

SdlRenderer::Image SdlRenderer::Upload(const Pixels& pixels) const {
    Image image(
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
        SDL_DestroyTexture);
    if (!image || SDL_UpdateTexture(image.get(), nullptr, pixels.At(0, 0), pixels.BytesPerRow()) != 0) {
        engine::Log::Error("A picture of {}x{} cannot be drawn: {}", pixels.width, pixels.height, SDL_GetError());
        // The deleter has to be named even here, since a unique_ptr with a function pointer as its
        // deleter has no default; it is not called for null.
        return {nullptr, SDL_DestroyTexture};
    }
    SDL_SetTextureScaleMode(image.get(), SDL_ScaleModeLinear);
    return image;
}

void SdlRenderer::Retouch(Image& image, const Pixels& pixels, const engine::BitmapArea& area) {
    const SDL_Rect rect{area.left, area.top, area.width, area.height};
    // The source starts at the area's first pixel, but the step from row to row is that of the
    // whole picture, not of the area.
    if (image) SDL_UpdateTexture(image.get(), &rect, pixels.At(area.left, area.top), pixels.BytesPerRow());
}

void SdlRenderer::DrawBatch(const engine::Batch& batch, const engine::DrawList& list) {
    const SDL_BlendMode blend = batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
        texture = mTextures.For(batch, list).get();
        if (!texture) return;
        // SDL takes the blend mode from the texture if there is one and from the renderer
        // otherwise, so each branch sets its own.
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, blend);
    }

    // The indices only grow and are shared by all batches: after one of 10 quads, one of 12 adds
    // two quads and one of 5 adds none. Quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (int quad = static_cast<int>(mIndices.size()) / 6; quad < batch.quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(4 * quad + corner);
    }
    constexpr int kStride = sizeof(engine::Vertex);
    // Passing the batch's own first vertex as the start lets the indices count from 0 in every
    // batch. Position, colour and uv are interleaved, so all three share one stride.
    const engine::Vertex& first = list.vertices[std::size_t{4} * batch.firstQuad];
    SDL_RenderGeometryRaw(mRenderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.colour.data()), kStride, &first.uv.x, kStride,
                          4 * batch.quadCount, mIndices.data(), 6 * batch.quadCount, sizeof(int));
}

}  // namespace platform
