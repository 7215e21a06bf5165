/*
 * Turns a text into placed glyphs: it splits the text into paragraphs of shaped pieces, breaks
 * these into lines, finds a size at which they fit, and sets them out from the top line down.
 * Pieces and lines are measured in ems, so a change of size needs no new shaping. Typesetter::Set
 * runs the steps in order, and each relies on what the one before left in the members: Read fills
 * the paragraphs, the fitting step leaves the lines and the size, and Place turns them into
 * positions.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// From the top of a line to its baseline, in ems. It centres capitals and digits in the line.
constexpr float kAscent = 0.96f;
/// Lines with marks above and below their letters, as Thai has, move this many ems apart if there is room.
constexpr float kRoomyLineHeight = 1.45f;
/// Wrapped text tries sizes this share apart.
constexpr float kShrinkStep = 0.04f;
// The room is taken as 0.1% larger than the box, so that float rounding does not make a text that
// just fits shrink or wrap: 100 units admit 100.1.
constexpr float kRoundingSlack = 1.001f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kZeroWidthSpace = 0x200b;

// One shaped cluster, the smallest part that a line break or a change of reading order can move.
// Its advance is in ems.
struct Piece {
    std::u32string cluster;
    float advance = 0;
    std::optional<Colour> colour;
    bool mayStartLine = false;
    /// Its embedding level: odd where it reads right to left.
    std::uint8_t level = 0;

    bool IsBlank() const { return cluster.size() == 1 && (cluster[0] == U' ' || cluster[0] == kZeroWidthSpace); }
};

/// What stands between two line breaks of the text.
using Paragraph = std::vector<Piece>;

// A stretch of one paragraph's pieces, with `end` past the last. It points into the paragraph's
// storage, so the paragraphs must stay as they are while lines exist.
struct Line {
    const Piece* begin = nullptr;
    const Piece* end = nullptr;
    /// In ems.
    float width = 0;
};

// The last two differ only where a line has no earlier break between words to go back to:
// BetweenWords lets it run over, Anywhere cuts it.
enum class Breaking { Never, BetweenWords, Anywhere };

// Serves for one text: Set moves the finished layout out. It keeps a reference to the style, which
// must outlive it.
class Typesetter {
public:
    Typesetter(Fonts& fonts, const TextStyle& style, const std::optional<Box>& box)
        : mFonts(fonts),
          mStyle(style),
          mBox(box.value_or(Box{})),
          mRoom(box ? box->Size() * kRoundingSlack : Vec2(kUnlimited)) {}

    TextLayout Set(const MarkedText& text) {
        Read(text);
        if (mStyle.wraps) {
            // Words are cut only after every size has failed with whole words. The second try
            // starts again from the full size.
            mLayout.overflows = !FitWrapped(Breaking::BetweenWords) && !FitWrapped(Breaking::Anywhere);
        } else {
            mLayout.overflows = !FitUnwrapped();
        }
        Place();
        return std::move(mLayout);
    }

private:
    void Read(const MarkedText& text) {
        std::u32string letters;
        std::vector<std::optional<Colour>> colours;
        letters.reserve(text.plain.size());
        colours.reserve(text.plain.size());
        std::optional<Colour> colour;
        auto run = text.runs.begin();
        for (std::size_t at = 0; at < text.plain.size();) {
            // Where several runs start at the same byte, the last one wins, as with two tags side
            // by side.
            for (; run != text.runs.end() && run->start <= at; ++run) colour = run->colour;
            const char32_t letter = NextCodePoint(text.plain, at);
            if (letter == U'\n') {
                AddParagraph(letters, colours);
                letters.clear();
                colours.clear();
            } else if (letter >= U' ' || letter == U'\t') {
                // A tab becomes a space, and other control characters are dropped. Each letter
                // kept adds one colour, so both lists share their indices.
                letters += std::max(letter, U' ');
                colours.push_back(colour);
            }
        }
        // A line break at the very end adds no empty line: "a\n" makes one paragraph, "a\n\n" two.
        if (!letters.empty()) AddParagraph(letters, colours);
    }

    void AddParagraph(const std::u32string& letters, const std::vector<std::optional<Colour>>& colours) {
        const std::vector<int> breaks = mStyle.wraps ? mFonts.LineBreaks(letters) : std::vector<int>();
        const std::vector<std::uint8_t> levels = mFonts.Levels(letters);
        Paragraph& paragraph = mParagraphs.emplace_back();
        paragraph.reserve(letters.size());
        int at = 0;
        for (const Fonts::Cluster& cluster : mFonts.Shape(letters)) {
            const auto index = static_cast<std::size_t>(at);
            // `at` counts code points, so a cluster takes the colour, break and level of its first
            // one.
            paragraph.push_back({letters.substr(at, cluster.length), cluster.advance, colours[at],
                                 std::binary_search(breaks.begin(), breaks.end(), at),
                                 index < levels.size() ? levels[index] : std::uint8_t{0}});
            mLayout.lacksGlyph |= cluster.missing;
            mHasMarks |= cluster.length > 1 && !cluster.word;
            at += cluster.length;
        }
    }

    bool FitUnwrapped() {
        Break(Breaking::Never, kUnlimited);
        const Vec2 largest = mRoom / Extent();
        const float fitting = mLines.empty() ? kUnlimited : std::min(largest.x, largest.y);
        // With a style size of 24, a least share of 0.6 and room for 20, the result is 20. With
        // room for only 10 it stops at 14.4 and the text overflows.
        mLayout.size = std::min(mStyle.size, std::max(fitting, mStyle.size * mStyle.minScale));
        return mLayout.size <= fitting;
    }

    /// Leaves the lines as they are at the largest size that fits, or else at the smallest.
    bool FitWrapped(Breaking breaking) {
        const float smallest = std::max(mStyle.minScale, kShrinkStep);
        for (int step = 0;; ++step) {
            // The scale goes 1, 0.96, 0.92 and so on, down to the least share. The lower bound of
            // one step keeps the size from reaching 0 through the scale, and the cap of 1 keeps a
            // share above 1 from enlarging the text.
            const float scale = std::max(1 - kShrinkStep * static_cast<float>(step), std::min(smallest, 1.f));
            mLayout.size = mStyle.size * scale;
            // A smaller size makes the same room wider in ems, so the lines are broken afresh at
            // each step.
            Break(breaking, mRoom.x / mLayout.size);
            const Vec2 needed = Extent() * mLayout.size;
            if (mLines.empty() || (needed.x <= mRoom.x && needed.y <= mRoom.y)) return true;
            if (!(scale > smallest)) return false;
        }
    }

    void Break(Breaking breaking, float width) {
        mLines.clear();
        for (const Paragraph& paragraph : mParagraphs) {
            const Piece* next = paragraph.data();
            const Piece* end = next + paragraph.size();
            // The body runs once even for an empty paragraph, which is how a blank line keeps its
            // height.
            do {
                mLines.push_back(TakeLine(next, end, breaking, width));
                next = mLines.back().end;
            } while (next != end);
        }
    }

    /// As much as fits. Blanks at the end of a line take no room.
    static Line TakeLine(const Piece* begin, const Piece* end, Breaking breaking, float width) {
        Line line{begin, begin, 0};
        std::optional<Line> atLastBreak;
        float pen = 0;
        for (; line.end != end; ++line.end) {
            const Piece& piece = *line.end;
            pen += piece.advance;
            // A blank moves the pen but not the line's width, so it counts only once a letter
            // follows it.
            if (piece.IsBlank()) continue;
            // Noted before the width is tested, since the piece that runs over may itself start
            // the next line. With letters 1 em wide and room for 5, "aaa bbb" runs over at the
            // second b and goes back to "aaa " with a width of 3. Asking for some width first
            // means that no line is cut empty, so Break moves on.
            if (piece.mayStartLine && line.width > 0) atLastBreak = line;
            if (pen > width && atLastBreak) return *atLastBreak;
            if (pen > width && breaking == Breaking::Anywhere && line.width > 0) return line;
            line.width = pen;
        }
        return line;
    }

    /// In ems.
    Vec2 Extent() const {
        float width = 0;
        for (const Line& line : mLines) width = std::max(width, line.width);
        return {width, TextLayout::kLineHeight * static_cast<float>(mLines.size())};
    }

    float LeftOf(float width) const {
        // The share of the spare room that goes to the left. Spare room may be negative: centred
        // text that is too wide sticks out equally on both sides.
        const float share = mStyle.align == Align::Left ? 0 : mStyle.align == Align::Centre ? 0.5f : 1;
        return mBox.min.x + (mBox.Size().x - width) * share;
    }

    float TopOf(float height) const {
        const VerticalAlign align = mStyle.verticalAlign;
        const float share = align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
        return mBox.max.y - (mBox.Size().y - height) * share;
    }

    /// What is added between two lines, in ems.
    float Leading() const {
        if (!mHasMarks || mLines.size() < 2) return 0;
        // The spare height is shared among the gaps, one fewer than the lines. The clamp keeps it
        // between 0 and 0.25 em, also where the room is unlimited.
        const float spare = (mRoom.y / mLayout.size - Extent().y) / static_cast<float>(mLines.size() - 1);
        return std::clamp(spare, 0.f, kRoomyLineHeight - TextLayout::kLineHeight);
    }

    void Place() {
        const float size = mLayout.size;
        const float leading = Leading();
        const Vec2 extent = (Extent() + Vec2(0, leading * (static_cast<float>(mLines.size()) - 1))) * size;
        const Vec2 corner(LeftOf(extent.x), TopOf(extent.y) - extent.y);
        mLayout.bounds = {corner, corner + extent};
        if (!mParagraphs.empty()) mLayout.glyphs.reserve(mParagraphs.front().size());

        Vec2 pen(0, mLayout.bounds.max.y - kAscent * size);
        for (const Line& line : mLines) {
            // Each line is aligned by its own width, which leaves out the blanks at its end.
            pen.x = LeftOf(line.width * size);
            for (const Piece* piece : InReadingOrder(line)) {
                if (!piece->IsBlank()) mLayout.glyphs.push_back({piece->cluster, pen, piece->colour});
                pen.x += piece->advance * size;
            }
            pen.y -= (TextLayout::kLineHeight + leading) * size;
        }
    }

    /// A line's pieces from left to right, without the blanks that end it: each run that reads right to left is
    /// turned round, and within it each run of a higher level again, such as a number in an Arabic name.
    const std::vector<const Piece*>& InReadingOrder(const Line& line) {
        const Piece* end = line.end;
        while (end != line.begin && end[-1].IsBlank()) --end;
        std::vector<const Piece*>& order = mOrder;
        order.clear();
        std::uint8_t highest = 0;
        // Starts above any real level, so a line without odd levels skips the turning below.
        std::uint8_t lowestOdd = std::numeric_limits<std::uint8_t>::max();
        for (const Piece* piece = line.begin; piece != end; ++piece) {
            order.push_back(piece);
            highest = std::max(highest, piece->level);
            if (piece->level % 2 == 1) lowestOdd = std::min(lowestOdd, piece->level);
        }
        // From the highest level down: with levels 1 1 2 2 1, the pieces a b 1 2 c first become a
        // b 2 1 c, then c 1 2 b a, which leaves the number readable.
        for (std::uint8_t level = highest; level >= lowestOdd && level > 0; --level) {
            for (auto run = order.begin(); run != order.end();) {
                if ((*run)->level < level) {
                    ++run;
                    continue;
                }
                const auto runEnd =
                    std::find_if(run, order.end(), [level](const Piece* piece) { return piece->level < level; });
                std::reverse(run, runEnd);
                run = runEnd;
            }
        }
        return order;
    }

    Fonts& mFonts;
    const TextStyle& mStyle;
    Box mBox;
    Vec2 mRoom;
    std::vector<Paragraph> mParagraphs;
    std::vector<Line> mLines;
    // Reused for each line to save allocations; what InReadingOrder returns is good only until its
    // next call.
    std::vector<const Piece*> mOrder;
    bool mHasMarks = false;
    TextLayout mLayout;
};

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, const std::optional<Box>& box) {
    // Without markup there are no runs, so tags show as letters and no glyph has a colour of its
    // own.
    return Typesetter(fonts, style, box).Set(style.markup ? ReadMarkup(text) : MarkedText{std::string(text), {}});
}

}  // namespace engine
