#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine {

/// What the device knows about writing. Its unit is the cluster: a letter with the marks that sit on it, or a whole
/// word where its letters join one another or are all drawn from a face of their own.
class Fonts {
public:
    struct Cluster {
        /// In code points.
        int length = 1;
        /// From its origin to the next cluster's, in ems.
        float advance = 0;
        /// No face has it; it is drawn as a placeholder.
        bool missing = false;
        /// A whole word, shaped as one.
        bool word = false;
    };

    virtual ~Fonts() = default;

    /// Splits a line into clusters, which together cover it.
    virtual std::vector<Cluster> Shape(std::u32string_view line) = 0;
    /// The rising positions in a line at which the next line may start.
    virtual std::vector<int> LineBreaks(std::u32string_view line) = 0;
    /// The direction of each code point of a paragraph, as an embedding level: even left to right, odd right to left.
    /// Empty where all of it reads left to right.
    virtual std::vector<std::uint8_t> Levels(std::u32string_view /*paragraph*/) { return {}; }
    virtual Coverage Rasterise(std::u32string_view cluster, int pixelsPerEm) = 0;
    /// The language that the texts are in, as a tag such as "en" or "ko", whose customs a few letters follow: in
    /// Korean a backslash is the won sign. Texts laid out before keep the earlier look.
    virtual void SetLanguage(std::string_view /*language*/) {}

    /// Where what has been rasterised is kept.
    GlyphAtlas& atlas() { return mAtlas; }

private:
    GlyphAtlas mAtlas{*this};
};

}  // namespace engine
