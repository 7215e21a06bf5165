#include "platform/text/load_fonts.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <unordered_map>

#include "engine/text/fonts.h"
#include "platform/text/face.h"
#include "platform/text/line_breaker.h"

namespace platform {
namespace {

constexpr std::u32string_view kPlaceholder = U"□";
/// A Thai vowel that is written beside its consonant, but puts a ring above it, under any tone mark.
constexpr char32_t kSaraAm = 0x0e33;
/// Taken from the Thai face, since the Korean ones lift it off the baseline.
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kFirstMark = 0x0300;
/// No real word stacks more on one letter.
constexpr std::size_t kLongestCluster = 4;
constexpr std::size_t kMostRemembered = 16384;

bool IsThai(char32_t letter) {
    return letter >= 0x0e00 && letter <= 0x0e7f;
}

bool JoinsLetterBefore(char32_t letter) {
    return letter >= kFirstMark &&
           (letter == kSaraAm || u_charType(static_cast<UChar32>(letter)) == U_NON_SPACING_MARK);
}

bool IsInvisible(char32_t letter) {
    return u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsLatinLetter(char32_t letter) {
    return (letter >= U'A' && letter <= U'Z') || (letter >= U'a' && letter <= U'z');
}

/// Digits are left out, so that a changing number stands still; and f, whose pairs would be measured as ligatures.
bool Kerns(char32_t first, char32_t second) {
    return IsLatinLetter(first) && IsLatinLetter(second) && first != U'f';
}

std::size_t ClusterLength(std::u32string_view text) {
    std::size_t length = 1;
    while (length < std::min(text.size(), kLongestCluster) && JoinsLetterBefore(text[length])) ++length;
    return length;
}

class TtfFonts : public engine::Fonts {
public:
    explicit TtfFonts(const std::string& folder)
        : mRounded(folder + "/NanumSquareRoundB.ttf", "Latn"),
          mComplete(folder + "/NanumBarunGothicBold.ttf", "Latn"),
          mThai(folder + "/Loma-Bold.otf", "Thai") {}

    std::vector<Cluster> Shape(std::u32string_view line) override {
        std::vector<Cluster> clusters;
        clusters.reserve(line.size());
        while (!line.empty()) {
            const std::size_t length = ClusterLength(line);
            const Measure own = MeasureOf(line.substr(0, length));
            float advance = own.advance;
            if (length == 1 && line.size() > 1 && Kerns(line[0], line[1])) {
                advance = MeasureOf(line.substr(0, 2)).advance - MeasureOf(line.substr(1, 1)).advance;
            }
            clusters.push_back({static_cast<int>(length), advance, own.missing});
            line.remove_prefix(length);
        }
        return clusters;
    }

    std::vector<int> LineBreaks(std::u32string_view line) override { return mLineBreaker.Breaks(line); }

    engine::Coverage Rasterise(std::u32string_view cluster, int pixelsPerEm) override {
        const Measure measure = MeasureOf(cluster);
        if (!measure.face) return {};
        return measure.face->Rasterise(measure.missing ? kPlaceholder : cluster, pixelsPerEm);
    }

private:
    struct Measure {
        /// Null for what is not meant to be seen.
        Face* face = nullptr;
        float advance = 0;
        bool missing = false;
    };

    Measure MeasureOf(std::u32string_view text) {
        if (mMeasures.size() > kMostRemembered) mMeasures.clear();
        const auto [entry, isNew] = mMeasures.try_emplace(std::u32string(text));
        if (isNew && !IsInvisible(text.front())) {
            Face* face = FaceFor(text);
            entry->second = face ? Measure{face, face->Advance(text), false}
                                 : Measure{&mRounded, mRounded.Advance(kPlaceholder), true};
        }
        return entry->second;
    }

    Face* FaceFor(std::u32string_view text) {
        const auto suits = [text](Face& face) {
            return std::all_of(text.begin(), text.end(),
                               [&face](char32_t letter) { return IsInvisible(letter) || face.Has(letter); });
        };
        if (!IsThai(text.front()) && text.front() != kEllipsis) {
            if (suits(mRounded)) return &mRounded;
            if (suits(mComplete)) return &mComplete;
        }
        return suits(mThai) ? &mThai : nullptr;
    }

    /// The game's look, but it draws only the common Korean syllables.
    Face mRounded;
    Face mComplete;
    Face mThai;
    LineBreaker mLineBreaker;
    std::unordered_map<std::u32string, Measure> mMeasures;
};

}  // namespace

std::shared_ptr<engine::Fonts> LoadFonts(const std::string& assetFolder) {
    return std::make_shared<TtfFonts>(assetFolder + "/fonts");
}

}  // namespace platform
