/*
 * Checks how text is broken into lines, shrunk, aligned, reordered, coloured and decoded. Most
 * tests lay out a short text with block fonts, whose letters are one em square, so widths can be
 * worked out by counting letters. The resulting glyphs are turned back into a readable string that
 * shows their order and the line breaks. The last test covers the UTF-8 helpers by themselves.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/block_fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// The fonts live just for this call, so nothing cached carries over from one layout to the next.
TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 room = {1000, 1000}) {
    BlockFonts fonts;
    return LayOutText(fonts, text, style, Box{{}, room});
}

/// Its letters, with a bar between lines and a question mark for what is not ASCII.
std::string Reading(const TextLayout& layout) {
    std::string reading;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line is recognised by a change of height between neighbouring glyphs. Blanks do
        // not show up in the readings below, so "ab cd" on one line reads "abcd".
        if (i > 0 && layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y) reading += '|';
        const char32_t letter = layout.glyphs[i].cluster.front();
        reading += letter < 128 ? static_cast<char>(letter) : '?';
    }
    return reading;
}

TEST(TextLayout, WrapsThenShrinksThenSplitsWordsThenOverflows) {
    const struct {
        const char* text;
        bool wraps;
        Vec2 room;
        const char* reading;
        float size;
        bool overflows;
    } cases[] = {
        {"abc", false, {30, 12}, "abc", 10, false},
        {"abcd", false, {30, 12}, "abcd", 7.5f, false},
        {"abcdef", false, {30, 12}, "abcdef", 6, true},
        {"a\r\nb\nc", false, {30, 27}, "a|b|c", 7.5f, false},
        {"ab cd  ef ", true, {50, 24}, "abcd|ef", 10, false},
        {"ab cd ef", true, {40, 24}, "abcd|ef", 8, false},
        {"abcde", true, {40, 100}, "abcde", 8, false},
        {"abcdefgh", true, {40, 100}, "abcd|efgh", 10, false},
        {"ab cd", true, {12, 8}, "ab|cd", 6, true},
        {"ab", true, {0, 0}, "a|b", 6, true},
        {"", true, {0, 0}, "", 10, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const TextLayout layout = LayOut(test.text, {.size = 10, .wraps = test.wraps}, test.room);
        EXPECT_EQ(Reading(layout), test.reading);
        EXPECT_NEAR(layout.size, test.size, 0.02f);
        EXPECT_EQ(layout.overflows, test.overflows);
    }
}

TEST(TextLayout, AlignsEachLineByItself) {
    TextStyle style{.size = 10, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom};
    const TextLayout right = LayOut("abc\nd ", style, {100, 100});
    // "abc" is 30 wide and ends at 100, so it starts at 70. The blank after "d" takes no room, so
    // "d" starts at 90 and not at 80.
    EXPECT_EQ(right.glyphs[0].origin.x, 70);
    EXPECT_EQ(right.glyphs[3].origin.x, 90);
    EXPECT_EQ(right.bounds.min.y, 0);

    BlockFonts fonts;
    // With {} in place of a room nothing shrinks: four letters of 10 and one line of 12, centred
    // on the origin.
    EXPECT_EQ(LayOutText(fonts, "abcd", {.size = 10}, {}).bounds, Box::Around({}, {40, 12}));
}

/// Reads each letter's embedding level from a digit given for it.
class TwoWayFonts : public BlockFonts {
public:
    std::string levels;

    // The paragraph is ignored, so a test has to give exactly one digit for each letter, blanks
    // included.
    std::vector<std::uint8_t> Levels(std::u32string_view /*paragraph*/) override {
        std::vector<std::uint8_t> byLetter;
        for (const char level : levels) byLetter.push_back(static_cast<std::uint8_t>(level - '0'));
        return byLetter;
    }
};

TEST(TextLayout, TurnsRoundWhatReadsRightToLeftWithinEachLineAndWhatRunsLeftToRightWithinThat) {
    // Odd levels read right to left, even ones left to right. In "AB 12 CD" the whole line is
    // turned round, but "12" at level 2 is turned once more and so keeps its order: "DC12BA". The
    // last case is 60 wide and breaks after "AB CD "; lines are broken in reading order first and
    // turned round one by one, so "EF 12" stays on the second line.
    const struct {
        const char* text;
        const char* levels;
        float width;
        const char* reading;
    } cases[] = {
        {"ab CD ef", "00011000", 100, "abDCef"},
        {"AB 12 CD", "11122111", 100, "DC12BA"},
        {"AB CD EF 12", "11111111122", 60, "DCBA|12FE"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        TwoWayFonts fonts;
        fonts.levels = test.levels;
        const TextStyle style{.size = 10, .align = Align::Left, .wraps = true};
        const TextLayout layout = LayOutText(fonts, test.text, style, Box{{}, {test.width, 100}});
        EXPECT_EQ(Reading(layout), test.reading);
        // A blank that ends a line takes no room at either end.
        EXPECT_EQ(layout.glyphs.at(0).origin.x, 0);
    }
}

TEST(TextLayout, ReadsMarkupOnlyOnRequestAndKeepsWhatIsMalformed) {
    const char* text = "<color=#ff0000>a<color=#00ff00>b</color>c</color>d";
    EXPECT_EQ(Reading(LayOut(text, {})), text);

    std::vector<std::optional<Colour>> colours;
    for (const TextLayout::Glyph& glyph : LayOut(text, {.markup = true}).glyphs) colours.push_back(glyph.colour);
    const Colour red = Colour::Rgb(0xff0000);
    // A closing tag returns to the colour around it: "c" is red again after the green "b", and
    // "d", outside all tags, has no colour of its own.
    EXPECT_THAT(colours, testing::ElementsAre(red, Colour::Rgb(0x00ff00), red, std::nullopt));

    // In turn: a closing tag with nothing open, a tag cut off before its digits, one without its
    // bracket, one with four digits, and one with digits that are not hexadecimal. All must come
    // out as plain letters.
    for (const char* malformed : {"</color>", "<color=#", "<color=#ff0000", "<color=#ff00>", "<color=#gg0000>"}) {
        EXPECT_EQ(Reading(LayOut(malformed, {.markup = true})), malformed);
    }
}

TEST(TextLayout, InvalidUtf8BecomesPlaceholdersAndSparesItsNeighbours) {
    // A stray continuation byte, a byte that UTF-8 never uses, a sequence cut short, an overlong
    // newline, a surrogate and a value above 0x10ffff. Each must give one placeholder, not one per
    // byte. The second copy ends the text, so decoding must also stop at the end.
    for (const char* bad : {"\x80", "\xff", "\xe0\xb8", "\xc0\x8a", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf"}) {
        const TextLayout layout = LayOut(std::string("a") + bad + "b" + bad, {});
        EXPECT_EQ(Reading(layout), "a?b?");
        EXPECT_EQ(layout.glyphs[1].cluster, U"\ufffd");
        EXPECT_TRUE(layout.lacksGlyph);
    }
}

TEST(Utf8, WritesEachCodePointAsItIsReadBackAtTheEdgesOfEachLength) {
    const struct {
        char32_t letter;
        std::string_view bytes;
    } cases[] = {{U'a', "a"},
                 {0x7f, "\x7f"},
                 {0x80, "\xc2\x80"},
                 {0x7ff, "\xdf\xbf"},
                 {0x800, "\xe0\xa0\x80"},
                 {0xffff, "\xef\xbf\xbf"},
                 {0x10000, "\xf0\x90\x80\x80"},
                 {0x10ffff, "\xf4\x8f\xbf\xbf"}};
    for (const auto& one : cases) {
        // The leading "<" shows that writing appends and that reading starts at the given
        // position; it is also why two code points are counted.
        std::string written = "<";
        AppendCodePoint(written, one.letter);
        EXPECT_EQ(written.substr(1), one.bytes) << static_cast<std::uint32_t>(one.letter);
        std::size_t at = 1;
        EXPECT_EQ(NextCodePoint(written, at), one.letter);
        EXPECT_EQ(CodePointsIn(written), 2);
    }
}

}  // namespace
}  // namespace engine
