#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/texture.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

/// Clear pixels drawn around each glyph, so that its edge stays smooth when it is scaled, and as many again between
/// glyphs.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kWidestOutline = 0.5f;
/// Letters grow into this share of their outline, beside which their strokes would otherwise look thin.
constexpr float kSwell = 0.17f;
/// Blanks take no room on a page, so the pages alone do not bound the memory.
constexpr std::size_t kMostGlyphs = 32768;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.pixelsPerEm * 1021 + key.outlineSteps;
    for (const char32_t letter : key.cluster) hash = hash * 1000003 + letter;
    return hash;
}

int GlyphAtlas::Edition(std::uint64_t frame) {
    if (frame != mFrame && (mStale || mPages.size() > kMostPages || mGlyphs.size() > kMostGlyphs)) {
        mStale = false;
        mGlyphs.clear();
        mPages.clear();
        mShelves.clear();
        ++mEdition;
    }
    mFrame = frame;
    return mEdition;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(std::u32string_view cluster, int pixelsPerEm, float outline) {
    const float radius = std::min(Clamp01(outline), kWidestOutline) * static_cast<float>(pixelsPerEm);
    const int steps = static_cast<int>(std::lround(radius * kOutlineStepsPerPixel));
    const auto [entry, isNew] = mGlyphs.try_emplace({std::u32string(cluster), pixelsPerEm, steps});
    Glyph& glyph = entry->second;
    if (isNew) {
        const Coverage coverage = mFonts.Rasterise(cluster, pixelsPerEm).Trimmed();
        const float reach = static_cast<float>(steps) / kOutlineStepsPerPixel;
        // Swelling would take a coloured glyph's colours away.
        const bool swells = steps > 0 && coverage.colours.empty();
        glyph.fill = Store(swells ? coverage.Outlined(reach * kSwell) : coverage);
        if (steps > 0) glyph.outline = Store(coverage.Outlined(reach));
    }
    return glyph;
}

GlyphAtlas::Patch GlyphAtlas::Store(const Coverage& coverage) {
    const int width = coverage.width + 2 * kMargin;
    const int height = coverage.height + 2 * kMargin;
    if (coverage.ink.empty() || std::max(width, height) > kPageSide - kShelfStep) return {};

    Shelf& shelf = ShelfFor(width + kMargin, height + kMargin);
    Texture& page = *mPages.back();
    for (int y = 0; y < coverage.height; ++y) {
        const int row = (shelf.top + kMargin + y) * kPageSide + shelf.used + kMargin;
        for (int x = 0; x < coverage.width; ++x) page.bitmap.pixels[(row + x) * 4 + 3] = coverage.At(x, y);
        if (coverage.colours.empty()) continue;
        // Where it is clear the page stays white, as around the other glyphs.
        for (int x = 0; x < coverage.width; ++x) {
            if (coverage.At(x, y) == 0) continue;
            const std::size_t from = (static_cast<std::size_t>(y) * coverage.width + x) * 3;
            std::copy_n(&coverage.colours[from], 3, &page.bitmap.pixels[(row + x) * 4]);
        }
    }
    page.retouched.push_back({shelf.used + kMargin, shelf.top + kMargin, coverage.width, coverage.height});

    const Vec2 size(width, height);
    const Vec2 corner(shelf.used, shelf.top);
    const Vec2 min(coverage.left - kMargin, coverage.top + kMargin - height);
    shelf.used += width + kMargin;
    return {&page,
            {min, min + size},
            {corner / float{kPageSide}, (corner + size) / float{kPageSide}},
            !coverage.colours.empty()};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    const auto firstFreeRow = [this] { return mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height; };
    if (mPages.empty() || firstFreeRow() + height > kPageSide) AddPage();
    mShelves.push_back({firstFreeRow(), height, 0});
    return mShelves.back();
}

void GlyphAtlas::AddPage() {
    // White even where it is clear, or scaling would blend a dark fringe into the letters.
    Bitmap bitmap{kPageSide, kPageSide, std::vector<std::uint8_t>(std::size_t{kPageSide} * kPageSide * 4, 255)};
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
    mPages.push_back(std::make_shared<Texture>());
    mPages.back()->bitmap = std::move(bitmap);
    mShelves.clear();
}

}  // namespace engine
