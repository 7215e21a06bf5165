#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/coverage.h"

namespace platform {

/// One font file, for one script. It is opened when it is first needed.
class Face {
public:
    enum class Kind {
        Outlines,
        /// Pictures in colour, at one size only, as emoji faces have them. Its em is the height of its line, and its
        /// pictures are scaled from that size to the one asked for.
        ColourPictures,
    };

    /// `script` is a four-letter ISO 15924 code. Texts in Arabic and Hebrew are shaped right to left, so that a word
    /// comes out as it is read.
    Face(std::string file, const char* script, Kind kind = Kind::Outlines);

    /// Whether it really draws a code point: some fonts list letters for which they have only an empty glyph.
    bool Has(char32_t letter);
    /// In ems.
    float Advance(std::u32string_view text);
    engine::Coverage Rasterise(std::u32string_view cluster, int pixelsPerEm);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };

    /// Null if the file cannot be opened.
    TTF_Font* AtSize(int pixelsPerEm);
    void Open();

    /// In pixels, at the size that the font was opened at.
    float PixelsPerEm() const;

    std::string mFile;
    const char* mScript;
    Kind mKind;
    /// The font reads from here, or each glyph would cost several calls to the system.
    std::string mBytes;
    std::unique_ptr<TTF_Font, Closer> mFont;
    bool mTried = false;
    int mPixelsPerEm = 0;
    /// Of a face of pictures, the one size it has.
    int mPictureHeight = 0;
};

}  // namespace platform
