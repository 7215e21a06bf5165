#include "platform/text/face.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/base/log.h"
#include "platform/files/files.h"

namespace platform {
namespace {

/// Widths come in whole pixels, so they are measured at a size at which that does not matter.
constexpr int kMeasuringSize = 1000;

int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

std::string ToUtf8(std::u32string_view text) {
    icu::UnicodeString letters;
    for (const char32_t letter : text) letters.append(static_cast<UChar32>(letter));
    std::string bytes;
    return letters.toUTF8String(bytes);
}

/// SDL_ttf moves a text down if its ink rises above the font's ascent.
int BaselineOf(TTF_Font* font, char32_t letter) {
    int top = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return std::max(TTF_FontAscent(font), top);
}

}  // namespace

void Face::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

Face::Face(std::string file, const char* script) : mFile(std::move(file)), mScript(script) {}

bool Face::Has(char32_t letter) {
    TTF_Font* font = AtSize(kMeasuringSize);
    if (!font || !TTF_GlyphIsProvided32(font, letter)) return false;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, &bottom, &top, nullptr);
    return top > bottom || u_isUWhiteSpace(static_cast<UChar32>(letter));
}

float Face::Advance(std::u32string_view text) {
    TTF_Font* font = AtSize(kMeasuringSize);
    if (!font) return 0;
    // A text's width takes in ink that overhangs its ends; between two bars, only its advance counts.
    return static_cast<float>(WidthOf(font, "|" + ToUtf8(text) + "|") - WidthOf(font, "||")) / kMeasuringSize;
}

engine::Coverage Face::Rasterise(std::u32string_view cluster, int pixelsPerEm) {
    TTF_Font* font = AtSize(pixelsPerEm);
    if (!font) return {};
    // The blank gives room to ink left of the origin, which would otherwise shift the picture by an unknown amount.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        TTF_RenderUTF8_Blended(font, (" " + ToUtf8(cluster)).c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!picture) return {};

    engine::Coverage coverage{-WidthOf(font, " "), BaselineOf(font, cluster.front()), picture->w, picture->h, {}};
    coverage.ink.reserve(static_cast<std::size_t>(picture->w) * picture->h);
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(picture->pixels) + y * (picture->pitch / 4);
        for (int x = 0; x < picture->w; ++x) coverage.ink.push_back(row[x] >> picture->format->Ashift);
    }
    return coverage;
}

TTF_Font* Face::AtSize(int pixelsPerEm) {
    if (!mTried) Open();
    if (mFont && pixelsPerEm != mPixelsPerEm) {
        TTF_SetFontSize(mFont.get(), pixelsPerEm);
        mPixelsPerEm = pixelsPerEm;
    }
    return mFont.get();
}

void Face::Open() {
    mTried = true;
    mBytes = ReadFile(mFile).value_or("");
    if (mBytes.empty()) return engine::Log::Error("Cannot open the font {}", mFile);
    if (TTF_Init() == 0) {
        SDL_RWops* stream = SDL_RWFromConstMem(mBytes.data(), static_cast<int>(mBytes.size()));
        mFont.reset(TTF_OpenFontRW(stream, 1, kMeasuringSize));
        if (!mFont) TTF_Quit();
    }
    if (!mFont) return engine::Log::Error("Cannot open the font {}: {}", mFile, TTF_GetError());
    // Hinting would give letters other proportions at each size, and layouts are made once for all sizes.
    TTF_SetFontHinting(mFont.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(mFont.get(), mScript);
}

}  // namespace platform
