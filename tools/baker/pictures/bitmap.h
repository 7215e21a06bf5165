#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "files.h"

namespace baker {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Brush = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels to draw on with cairo, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height);

    Brush NewBrush();
    PixelRect Bounds() const { return {0, 0, mWidth, mHeight}; }

    /// The smallest rectangle round everything drawn, if anything was.
    std::optional<PixelRect> Ink() const;

    /// Saves with straight alpha. Transparent pixels beside ink take its colour, or filtering would darken the edges.
    void SavePng(const Path& file, const PixelRect& area) const;

private:
    uint32_t At(int x, int y) const;
    uint32_t BledAt(int x, int y) const;

    int mWidth;
    int mHeight;
    /// Premultiplied ARGB.
    std::vector<uint32_t> mPixels;
};

}  // namespace baker
