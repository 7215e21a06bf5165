/*
 * Renders a picture's markup with librsvg and saves it as a PNG. A picture with a box is drawn to
 * exactly that box; one without is first drawn coarsely to find its ink, then drawn at full
 * density and cropped. Fitting also measures the ink first, then picks a view that centres it in
 * the box. Helpers report faults without a place, and Rasterise adds the picture's file, line and
 * name.
 */
#include "pictures/rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "pictures/bitmap.h"
#include "source_error.h"

namespace baker {
namespace {

/// The largest texture that every phone accepts.
constexpr double kMaxPixels = 4096;
/// Transparent pixels left round the ink, so that filtering never cuts an outline.
constexpr int kMargin = 2;

/// Ink is first looked for in a coarse drawing of this area.
constexpr Box kSearchArea = {-1536, -1536, 3072, 3072};
// SVG units for each coarse pixel, so the search drawing is 3072 / 12 = 256 pixels square.
constexpr double kSearchStep = 12;

// Takes ownership of the error, which may be null.
[[noreturn]] void ThrowRenderError(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Malformed(error ? error->message : "cannot be drawn");
}

Bitmap Draw(const std::string& markup, const Box& box, double density) {
    // The size must be whole pixels: 10.3 units at density 2 make 20.6, so 21. With
    // preserveAspectRatio off, the drawing stretches to fill them instead of leaving a strip at an
    // edge.
    const double width = std::round(box.width * density);
    const double height = std::round(box.height * density);
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPixels) {
        throw Malformed(fmt::format("{} by {} pixels is no usable size; 1 to {} is", width, height, kMaxPixels));
    }

    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", box.x,
        box.y, box.width, box.height, markup);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) ThrowRenderError(error);

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const RsvgRectangle viewport = {0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), bitmap.NewBrush().get(), &viewport, &error)) ThrowRenderError(error);
    return bitmap;
}

PixelRect InkOf(const Bitmap& bitmap, int margin) {
    const auto ink = bitmap.Ink();
    if (!ink) throw Malformed("nothing is drawn");
    // The margin may reach past the bitmap, even to negative coordinates. SavePng fills such
    // places with transparent pixels.
    return {ink->x - margin, ink->y - margin, ink->width + 2 * margin, ink->height + 2 * margin};
}

// Pixel 100 of the search drawing lies at -1536 + 100 * 12 = -336 units.
Box ToUnits(const PixelRect& pixels, const Box& drawn, double density) {
    return {drawn.x + pixels.x / density, drawn.y + pixels.y / density, pixels.width / density,
            pixels.height / density};
}

/// A box on the picture's pixel grid that surely holds its ink. The renderer's own measure ignores clips and blurs.
Box RoughBox(const Picture& picture) {
    const Bitmap coarse = Draw(picture.markup, kSearchArea, 1 / kSearchStep);
    // Two coarse pixels, or 24 units, are added on each side, for ink too faint to show at this
    // size.
    const PixelRect ink = InkOf(coarse, 2);
    // The margin is already included, so ink within two pixels of the border is refused too, as
    // more may lie beyond it. The drawing is square, so its width serves for both directions.
    if (std::min(ink.x, ink.y) < 0 || std::max(ink.x + ink.width, ink.y + ink.height) > coarse.Bounds().width) {
        throw Malformed("it reaches too far from its pivot to be measured; give it a data-box");
    }
    const Box box = ToUnits(ink, kSearchArea, 1 / kSearchStep);
    // Rounds to whole pixels at the final density, so the pivot falls on the pixel grid and the
    // size needs no stretching.
    const auto snapped = [&](double units) { return std::round(units * picture.density) / picture.density; };
    return {snapped(box.x), snapped(box.y), snapped(box.width), snapped(box.height)};
}

/// The picture with its ink in the middle of its box, as large as the margin allows.
Bitmap DrawFitted(const Picture& picture) {
    if (!picture.box) throw Malformed("data-fit needs a data-box");
    const Box& box = *picture.box;
    const double margins = 2 * *picture.fit;
    if (margins >= std::min(box.width, box.height)) throw Malformed("data-fit leaves no room in the box");

    const Box rough = RoughBox(picture);
    // Measures again at one pixel per unit, because the rough box is much too loose to fit by.
    const Box ink = ToUnits(InkOf(Draw(picture.markup, rough, 1), 0), rough, 1);
    // The tighter direction decides. For a box of 100 by 100, a margin of 10 and ink of 40 by 20,
    // this is min(80 / 40, 80 / 20) = 2, and the view becomes 50 by 50 units round the ink's
    // middle.
    const double scale = std::min((box.width - margins) / ink.width, (box.height - margins) / ink.height);
    const double width = box.width / scale;
    const double height = box.height / scale;
    const Box view = {ink.x + (ink.width - width) / 2, ink.y + (ink.height - height) / 2, width, height};
    // The view shrank by `scale`, so the density grows by it and the bitmap keeps the box's size:
    // 50 * 2 * 2 = 200 pixels in the example.
    return Draw(picture.markup, view, picture.density * scale);
}

}  // namespace

Box Rasterise(const Picture& picture, const Path& file) {
    try {
        const Box drawn = picture.box ? *picture.box : RoughBox(picture);
        const Bitmap bitmap = picture.fit ? DrawFitted(picture) : Draw(picture.markup, drawn, picture.density);
        // A given box is saved whole, empty borders included, so that the file matches the box
        // returned.
        const PixelRect area = picture.box ? bitmap.Bounds() : InkOf(bitmap, kMargin);
        bitmap.SavePng(file, area);
        return picture.box ? drawn : ToUnits(area, drawn, picture.density);
    } catch (const Malformed& error) {
        throw SourceError(picture.file, picture.line, picture.name + ": " + error.what());
    }
}

}  // namespace baker
