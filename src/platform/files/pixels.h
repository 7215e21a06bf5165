#pragma once

#include <cstdint>
#include <memory>

#include "engine/draw/texture.h"

namespace platform {

/// Pixels laid out as a Bitmap's are, but left where they were made: a backdrop's are too many to copy within a frame.
struct Pixels {
    int width = 0;
    int height = 0;
    /// Keeps alive whatever holds them.
    std::shared_ptr<const std::uint8_t> bytes;

    static Pixels Taking(engine::Bitmap bitmap);

    int BytesPerRow() const { return 4 * width; }
    const std::uint8_t* At(int x, int y) const { return bytes.get() + std::ptrdiff_t{4} * (y * width + x); }
    engine::Bitmap Copy() const;
};

}  // namespace platform
