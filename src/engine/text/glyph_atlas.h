#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/coverage.h"

namespace engine {

class Fonts;
struct Texture;

/// Keeps every cluster that has been drawn, at each size, in a few large textures; so a number that changes each frame
/// costs only its quads. When the textures are full it starts afresh.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    static constexpr int kMostPages = 12;
    /// Larger letters are scaled up from this.
    static constexpr int kMostPixelsPerEm = 192;

    struct Patch {
        /// Null where there is nothing to draw.
        const Texture* texture = nullptr;
        /// In pixels from the glyph's origin, y up.
        Box box;
        Box uv;
        /// In colours of its own, which only the text's opacity changes.
        bool coloured = false;
    };

    struct Glyph {
        Patch fill;
        Patch outline;
    };

    explicit GlyphAtlas(Fonts& fonts) : mFonts(fonts) {}

    /// Call it before finding or drawing glyphs. Those found under an earlier number are gone.
    /// It starts afresh only as `frame` changes, because what has been drawn in a frame still needs its textures.
    int Edition(std::uint64_t frame);
    /// `outline` is a share of the em.
    const Glyph& Find(std::u32string_view cluster, int pixelsPerEm, float outline);
    /// Has the next frame start afresh, for a change in how letters are drawn.
    void Forget() { mStale = true; }

private:
    struct Key {
        std::u32string cluster;
        int pixelsPerEm = 0;
        int outlineSteps = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of the newest page, which is filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Patch Store(const Coverage& coverage);
    Shelf& ShelfFor(int width, int height);
    void AddPage();

    Fonts& mFonts;
    std::unordered_map<Key, Glyph, KeyHash> mGlyphs;
    std::vector<std::shared_ptr<Texture>> mPages;
    std::vector<Shelf> mShelves;
    std::uint64_t mFrame = 0;
    int mEdition = 1;
    bool mStale = false;
};

}  // namespace engine
