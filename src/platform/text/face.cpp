#include "platform/text/face.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "platform/files/files.h"

namespace platform {
namespace {

/// Widths come in whole pixels, so they are measured at a size at which that does not matter.
constexpr int kMeasuringSize = 1000;
/// Of a colour: red, green and blue.
constexpr int kChannels = 3;

int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) engine::AppendCodePoint(bytes, letter);
    return bytes;
}

/// SDL_ttf moves a text down if its ink rises above the font's ascent.
int BaselineOf(TTF_Font* font, std::u32string_view text) {
    int baseline = TTF_FontAscent(font);
    for (const char32_t letter : text) {
        int top = 0;
        TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    return baseline;
}

bool IsRightToLeft(const char* script) {
    return std::string_view(script) == "Arab" || std::string_view(script) == "Hebr";
}

/// How much of the span from `low` to `high` pixel `at` covers.
float Overlap(int at, float low, float high) {
    return std::max(0.f, std::min(static_cast<float>(at + 1), high) - std::max(static_cast<float>(at), low));
}

/// Each pixel averages what it covers of the picture, and at least a pixel's worth of it, so that a picture that grows
/// blends its pixels too.
engine::Coverage Scaled(const engine::Coverage& picture, float scale) {
    if (picture.ink.empty() || !(scale > 0)) return {};
    const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * scale))); };
    const auto at = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    engine::Coverage scaled{at(picture.left), at(picture.top), side(picture.width), side(picture.height), {}, {}};
    scaled.ink.resize(static_cast<std::size_t>(scaled.width) * scaled.height);
    scaled.colours.resize(scaled.ink.size() * kChannels);

    const float step = 1 / scale;
    const float reach = std::max(step, 1.f);
    for (int y = 0; y < scaled.height; ++y) {
        const float low = (static_cast<float>(y) + 0.5f) * step - reach / 2;
        for (int x = 0; x < scaled.width; ++x) {
            const float left = (static_cast<float>(x) + 0.5f) * step - reach / 2;
            float ink = 0;
            std::array<float, kChannels> colour{};
            for (int row = std::max(0, static_cast<int>(low));
                 row < std::min(picture.height, static_cast<int>(std::ceil(low + reach))); ++row) {
                const float rowShare = Overlap(row, low, low + reach);
                for (int column = std::max(0, static_cast<int>(left));
                     column < std::min(picture.width, static_cast<int>(std::ceil(left + reach))); ++column) {
                    const float share =
                        rowShare * Overlap(column, left, left + reach) * static_cast<float>(picture.At(column, row));
                    ink += share;
                    for (int channel = 0; channel < kChannels; ++channel) {
                        colour[channel] +=
                            share * picture.colours[(row * picture.width + column) * kChannels + channel];
                    }
                }
            }
            const std::size_t pixel = static_cast<std::size_t>(y) * scaled.width + x;
            scaled.ink[pixel] = static_cast<std::uint8_t>(std::lround(std::min(ink / (reach * reach), 255.f)));
            for (int channel = 0; channel < kChannels; ++channel) {
                scaled.colours[pixel * kChannels + channel] =
                    ink > 0 ? static_cast<std::uint8_t>(std::lround(std::min(colour[channel] / ink, 255.f))) : 255;
            }
        }
    }
    return scaled;
}

}  // namespace

void Face::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

Face::Face(std::string file, const char* script, Kind kind) : mFile(std::move(file)), mScript(script), mKind(kind) {}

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
    return static_cast<float>(WidthOf(font, "|" + ToUtf8(text) + "|") - WidthOf(font, "||")) / PixelsPerEm();
}

engine::Coverage Face::Rasterise(std::u32string_view cluster, int pixelsPerEm) {
    TTF_Font* font = AtSize(pixelsPerEm);
    if (!font) return {};
    const bool pictures = mKind == Kind::ColourPictures;
    // The blank gives room to ink left of the origin, which would otherwise shift the picture by an unknown amount. A
    // text that reads right to left starts on the right, so the blank that ends it comes out on the left.
    const std::string text = IsRightToLeft(mScript) ? ToUtf8(cluster) + " " : " " + ToUtf8(cluster);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!picture) return {};

    engine::Coverage coverage{-WidthOf(font, " "), BaselineOf(font, cluster), picture->w, picture->h, {}};
    coverage.ink.reserve(static_cast<std::size_t>(picture->w) * picture->h);
    if (pictures) coverage.colours.reserve(coverage.ink.capacity() * kChannels);
    const SDL_PixelFormat& format = *picture->format;
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(picture->pixels) + y * (picture->pitch / 4);
        for (int x = 0; x < picture->w; ++x) {
            coverage.ink.push_back(row[x] >> format.Ashift);
            if (!pictures) continue;
            for (const Uint8 shift : {format.Rshift, format.Gshift, format.Bshift}) {
                coverage.colours.push_back(static_cast<std::uint8_t>(row[x] >> shift));
            }
        }
    }
    return pictures ? Scaled(coverage.Trimmed(), static_cast<float>(pixelsPerEm) / PixelsPerEm()) : coverage;
}

TTF_Font* Face::AtSize(int pixelsPerEm) {
    if (!mTried) Open();
    if (mFont && mKind == Kind::Outlines && pixelsPerEm != mPixelsPerEm) {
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
    if (IsRightToLeft(mScript)) TTF_SetFontDirection(mFont.get(), TTF_DIRECTION_RTL);
    mPictureHeight = TTF_FontHeight(mFont.get());
}

float Face::PixelsPerEm() const {
    return static_cast<float>(mKind == Kind::ColourPictures ? mPictureHeight : mPixelsPerEm);
}

}  // namespace platform
