#include "platform/text/load_fonts.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <unordered_map>

#include "engine/text/fonts.h"
#include "platform/text/directions.h"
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
/// No real word stacks more on one letter. Further marks are drawn on their own, also within a word.
constexpr std::size_t kLongestCluster = 4;
/// The longest emoji in use, a family of four in skin tones, has 15 code points.
constexpr std::size_t kLongestEmoji = 16;
/// A word shaped whole is one picture in the glyph atlas; a longer one is cut into pieces, so that each fits a page of
/// it at twice the size of the largest names.
constexpr std::size_t kLongestWord = 10;
static_assert(kLongestEmoji <= kLongestShaped && kLongestWord - 1 + kLongestCluster <= kLongestShaped);
constexpr char32_t kZeroWidthNonJoiner = 0x200c;
constexpr char32_t kZeroWidthJoiner = 0x200d;
constexpr char32_t kKeycap = 0x20e3;
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kCancelTag = 0xe007f;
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

bool Has(char32_t letter, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(letter), property);
}

bool IsRegionalIndicator(char32_t letter) {
    return Has(letter, UCHAR_REGIONAL_INDICATOR);
}

/// What follows an emoji to make one picture of it: a choice between text and picture, a skin tone, a keycap, or the
/// tags that name a region's flag.
bool ShapesEmoji(char32_t letter) {
    return Has(letter, UCHAR_VARIATION_SELECTOR) || Has(letter, UCHAR_EMOJI_MODIFIER) || letter == kKeycap ||
           (letter >= kFirstTag && letter <= kCancelTag) || JoinsLetterBefore(letter);
}

/// An emoji with what shapes it, and those joined to it by zero-width joiners; or a pair of regional indicators, which
/// is a flag.
std::size_t EmojiLength(std::u32string_view text) {
    if (IsRegionalIndicator(text[0])) return text.size() > 1 && IsRegionalIndicator(text[1]) ? 2 : 1;
    const std::size_t most = std::min(text.size(), kLongestEmoji);
    std::size_t length = 1;
    while (length < most) {
        if (ShapesEmoji(text[length])) {
            ++length;
        } else if (text[length] == kZeroWidthJoiner && length + 1 < most &&
                   Has(text[length + 1], UCHAR_EXTENDED_PICTOGRAPHIC)) {
            length += 2;
        } else {
            break;
        }
    }
    return length;
}

bool StartsEmoji(std::u32string_view text) {
    return Has(text[0], UCHAR_EXTENDED_PICTOGRAPHIC) || IsRegionalIndicator(text[0]) ||
           (Has(text[0], UCHAR_EMOJI) && text.size() > 1 && ShapesEmoji(text[1]));
}

UScriptCode ScriptOf(char32_t letter) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(letter), &status);
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

/// Of the first letter that belongs to one; common otherwise.
UScriptCode ScriptOf(std::u32string_view text) {
    for (const char32_t letter : text) {
        const UScriptCode script = ScriptOf(letter);
        if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) return script;
    }
    return USCRIPT_COMMON;
}

/// The scripts written in words between blanks, whose words are shaped whole where that is needed.
bool HasWords(UScriptCode script) {
    return script == USCRIPT_LATIN || script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC ||
           script == USCRIPT_ARABIC || script == USCRIPT_HEBREW;
}

/// Their letters join one another, or carry marks placed for the word, and read right to left.
bool ReadsRightToLeft(UScriptCode script) {
    return script == USCRIPT_ARABIC || script == USCRIPT_HEBREW;
}

bool IsMark(char32_t letter) {
    const std::int8_t type = u_charType(static_cast<UChar32>(letter));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK ||
           letter == kZeroWidthJoiner || letter == kZeroWidthNonJoiner;
}

/// The letters at the start of `text` that make a word of one script with their marks, or as much of a longer word
/// as makes a piece of it; none where it starts with something else. The Arabic line that lengthens a word belongs to
/// it. A letter brings no more marks into the word than it could carry outside one, so that no piece is long to shape.
std::size_t WordLength(std::u32string_view text) {
    const UScriptCode script = ScriptOf(text[0]);
    if (!HasWords(script) || !Has(text[0], UCHAR_ALPHABETIC)) return 0;
    std::size_t length = 1;
    // On the letter last taken.
    std::size_t marks = 0;
    while (length < text.size()) {
        const char32_t letter = text[length];
        const bool mark = IsMark(letter);
        if (mark && marks + 1 >= kLongestCluster) break;
        if (!mark && length >= kLongestWord) break;
        if (!mark && !(Has(letter, UCHAR_ALPHABETIC) && uscript_hasScript(static_cast<UChar32>(letter), script))) break;
        marks = mark ? marks + 1 : 0;
        ++length;
    }
    return length;
}

std::size_t ClusterLength(std::u32string_view text) {
    if (StartsEmoji(text)) return EmojiLength(text);
    std::size_t length = 1;
    while (length < std::min(text.size(), kLongestCluster) && JoinsLetterBefore(text[length])) ++length;
    return length;
}

/// A face behind the game's own, for the letters of a few scripts. It is opened only when a text in one of them is
/// drawn.
struct Fallback {
    Face face;
    std::vector<UScriptCode> scripts;

    /// Also a sign common to a few scripts, among them one of its own, such as the Arabic comma.
    bool Serves(UScriptCode script, char32_t first) const {
        return std::any_of(scripts.begin(), scripts.end(), [script, first](UScriptCode own) {
            return own == script || uscript_hasScript(static_cast<UChar32>(first), own);
        });
    }
};

class TtfFonts : public engine::Fonts {
public:
    explicit TtfFonts(const std::string& folder)
        : mRounded(folder + "/NanumSquareRoundB.ttf", "Latn"),
          mComplete(folder + "/NanumBarunGothicBold.ttf", "Latn"),
          mThai(folder + "/Loma-Bold.otf", "Thai"),
          mEmoji(folder + "/NotoColorEmoji.ttf", "Zyyy", Face::Kind::ColourPictures) {
        const auto add = [this, &folder](const char* file, const char* script, std::vector<UScriptCode> scripts) {
            mFallbacks.push_back(
                std::make_unique<Fallback>(Fallback{{folder + "/" + file, script}, std::move(scripts)}));
        };
        add("NotoSans-Regular.ttf", "Latn", {USCRIPT_LATIN, USCRIPT_GREEK, USCRIPT_CYRILLIC, USCRIPT_COMMON});
        add("NotoSansArabic-Regular.ttf", "Arab", {USCRIPT_ARABIC});
        add("NotoSansHebrew-Regular.ttf", "Hebr", {USCRIPT_HEBREW});
        add("NotoSansSymbols-Regular.ttf", "Zyyy", {USCRIPT_COMMON});
        add("NotoSansSymbols2-Regular.ttf", "Zyyy", {USCRIPT_COMMON});
        add("DroidSansFallbackFull.ttf", "Hani",
            {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_BOPOMOFO, USCRIPT_COMMON});
    }

    std::vector<Cluster> Shape(std::u32string_view line) override {
        std::vector<Cluster> clusters;
        clusters.reserve(line.size());
        std::size_t inWord = 0;
        while (!line.empty()) {
            if (inWord == 0) {
                const std::size_t word = WordLength(line);
                if (word > 1 && ShapesWhole(line.substr(0, word))) {
                    clusters.push_back({static_cast<int>(word), MeasureOf(line.substr(0, word)).advance, false, true});
                    line.remove_prefix(word);
                    continue;
                }
                inWord = word;
            }
            const std::size_t length = ClusterLength(line);
            inWord -= std::min(inWord, length);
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

    std::vector<std::uint8_t> Levels(std::u32string_view paragraph) override { return EmbeddingLevels(paragraph); }

    engine::Coverage Rasterise(std::u32string_view cluster, int pixelsPerEm) override {
        const Measure measure = MeasureOf(cluster);
        if (!measure.face) return {};
        return measure.face->Rasterise(measure.missing ? kPlaceholder : cluster, pixelsPerEm);
    }

    void SetLanguage(std::string_view language) override {
        const bool wonSign = language == "ko";
        if (wonSign == mBackslashIsWonSign) return;
        mBackslashIsWonSign = wonSign;
        mMeasures.clear();
        atlas().Forget();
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

    /// A word is shaped as one where its letters join, or where the game's own faces lack one of its letters: then
    /// it is all drawn from the face that has them, rather than from several.
    bool ShapesWhole(std::u32string_view word) {
        if (ReadsRightToLeft(ScriptOf(word))) return !MeasureOf(word).missing;
        bool lacking = false;
        for (std::u32string_view rest = word; !rest.empty() && !lacking;) {
            const std::size_t length = ClusterLength(rest);
            lacking = IsFallback(MeasureOf(rest.substr(0, length)).face);
            rest.remove_prefix(length);
        }
        return lacking && !MeasureOf(word).missing;
    }

    bool IsFallback(const Face* face) const {
        return face != &mRounded && face != &mComplete && face != &mThai && face != &mEmoji;
    }

    Face* FaceFor(std::u32string_view text) {
        const auto suits = [text](Face& face) {
            return std::all_of(text.begin(), text.end(),
                               [&face](char32_t letter) { return IsInvisible(letter) || face.Has(letter); });
        };
        const char32_t first = text.front();
        const UScriptCode script = ScriptOf(text);
        // The game's faces have no letters of these, but for two Chinese ones that would look out of place.
        const bool foreign = ReadsRightToLeft(script) || script == USCRIPT_HAN || script == USCRIPT_HIRAGANA ||
                             script == USCRIPT_KATAKANA || script == USCRIPT_BOPOMOFO;
        if (!foreign) {
            // The Korean faces draw the backslash's code as the won sign, as Korean computers have long shown it.
            const bool backslash = first == U'\\' && !mBackslashIsWonSign;
            if (!IsThai(first) && first != kEllipsis && !backslash) {
                if (suits(mRounded)) return &mRounded;
                if (suits(mComplete)) return &mComplete;
            }
            if (suits(mThai)) return &mThai;
            if (Has(first, UCHAR_EMOJI) && suits(mEmoji)) return &mEmoji;
        }
        for (const std::unique_ptr<Fallback>& fallback : mFallbacks) {
            if (fallback->Serves(script, first) && suits(fallback->face)) return &fallback->face;
        }
        return nullptr;
    }

    /// The game's look, but it draws only the common Korean syllables.
    Face mRounded;
    Face mComplete;
    /// Its Latin letters draw a backslash as one.
    Face mThai;
    Face mEmoji;
    /// For the letters that none of those has, tried in turn.
    std::vector<std::unique_ptr<Fallback>> mFallbacks;
    bool mBackslashIsWonSign = false;
    LineBreaker mLineBreaker;
    std::unordered_map<std::u32string, Measure> mMeasures;
};

}  // namespace

std::shared_ptr<engine::Fonts> LoadFonts(const std::string& assetFolder) {
    return std::make_shared<TtfFonts>(assetFolder + "/fonts");
}

}  // namespace platform
