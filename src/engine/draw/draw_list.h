#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Texture;

enum class Blend { Normal, Additive };

struct Vertex {
    /// In window pixels, from the top left.
    Vec2 position;
    /// Red, green, blue and straight alpha, to multiply the texture by.
    std::array<std::uint8_t, 4> colour;
    Vec2 uv;
};

/// A run of quads that a device can draw in one call.
struct Batch {
    /// Null for plain colour. Valid until the world next steps or draws.
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    /// In window pixels.
    Box clip;
    int firstQuad = 0;
    int quadCount = 0;
};

/// One frame's picture, back to front, over black.
struct DrawList {
    /// Four for each quad, in order around it: its triangles are 0 1 2 and 0 2 3.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
