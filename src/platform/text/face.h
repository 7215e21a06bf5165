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
    /// `script` is a four-letter ISO 15924 code.
    Face(std::string file, const char* script);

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

    std::string mFile;
    const char* mScript;
    /// The font reads from here, or each glyph would cost several calls to the system.
    std::string mBytes;
    std::unique_ptr<TTF_Font, Closer> mFont;
    bool mTried = false;
    int mPixelsPerEm = 0;
};

}  // namespace platform
