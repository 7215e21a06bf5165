/*
 * Checks the game's real font files through the engine's font interface. Shape splits text into
 * clusters, each with a length, an advance and a flag for a missing glyph; Rasterise draws one
 * cluster at a size; LayOutText places clusters in lines. The tests compare these results by
 * measure, such as the height of the ink or its distance from the baseline, and not with stored
 * pictures. The last test loads from a folder that does not exist, to see when the faces are
 * opened and what their absence gives.
 */
#include "engine/text/fonts.h"

#include <gmock/gmock.h>
#include <unicode/uchar.h>

#include "engine/base/log.h"
#include "engine/draw/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/text/load_fonts.h"

namespace platform {
namespace {

using engine::Coverage;
using testing::ElementsAre;

class RealFonts : public testing::Test {
protected:
    static constexpr int kSize = 60;

    // Trimmed to its ink, so that the height and top describe what is drawn and not an empty
    // margin.
    Coverage Ink(std::u32string_view cluster) { return fonts->Rasterise(cluster, kSize).Trimmed(); }

    std::shared_ptr<engine::Fonts> fonts = LoadFonts(STRAWBANE_ASSETS);
};

TEST_F(RealFonts, RareKoreanSyllablesAreDrawnAndOnlyUnknownLettersAreMissing) {
    for (const std::u32string_view letter : {U"가", U"똠", U"뷁", U"쀍"}) {
        EXPECT_FALSE(fonts->Shape(letter).at(0).missing);
        EXPECT_GT(Ink(letter).height, kSize / 2);
    }
    EXPECT_FALSE(fonts->Shape(U" ").at(0).missing);
    // A zero-width space draws nothing, but that does not make it missing.
    EXPECT_FALSE(fonts->Shape(U"\u200b").at(0).missing);
    // The last private-use character, to which Unicode gives no meaning. It counts as missing, and
    // still something is drawn in its place.
    EXPECT_TRUE(fonts->Shape(U"\U0010FFFD").at(0).missing);
    EXPECT_GT(Ink(U"\U0010FFFD").height, 0);
}

TEST_F(RealFonts, NamesInEveryScriptWithEmojiAndCommonSymbolsLackNoGlyph) {
    for (const std::u32string_view name :
         {U"Fenn 😀🐉", U"👨‍👩‍👧‍👦 🧑🏽‍🚀 👍🏽 🏳️‍🌈 ❤️",
          U"🇰🇷🇹🇭🇬🇧 🏴󠁧󠁢󠁳󠁣󠁴󠁿 1️⃣ #️⃣", U"밀짚모자 똠뷁", U"น้ำใจ ปี๊ด ฟื๋",
          U"Zoë Ångström Çelik Ñandú Ærø Müßig", U"★☆♥♡♪©®™€·…→", U"a\\b"}) {
        SCOPED_TRACE(testing::PrintToString(std::u32string(name)));
        for (const engine::Fonts::Cluster& cluster : fonts->Shape(name)) EXPECT_FALSE(cluster.missing);
    }
}

TEST_F(RealFonts, NamesInTheScriptsOfOtherCountriesAndCommonSymbolsAreDrawnAtTheSizeOfTheLatinAroundThem) {
    // The Latin capital is the measure: letters from any fallback face must be between half and
    // twice its height, or they would look out of place beside it.
    const float capital = static_cast<float>(Ink(U"H").height);
    for (const char* name :
         {"Łukasz Żółć", "Ševčík Dvořák", "Çağrı Şahin İpek", "Nguyễn Thị Ánh", "Ευάγγελος Άρης", "Ґанна Київ Їжак",
          "محمد العربي", "لعبة جديدة، العب الآن؟", "דָּנִי שָׁלוֹם", "王小明，李华们。", "✓ ✗ ♫"}) {
        SCOPED_TRACE(name);
        const engine::TextLayout layout = engine::LayOutText(*fonts, name, {.size = kSize}, std::nullopt);
        EXPECT_FALSE(layout.lacksGlyph);
        for (const engine::TextLayout::Glyph& glyph : layout.glyphs) {
            SCOPED_TRACE(testing::PrintToString(glyph.cluster));
            // Punctuation is small in every script.
            if (u_ispunct(static_cast<UChar32>(glyph.cluster.front()))) continue;
            const Coverage ink = Ink(glyph.cluster);
            EXPECT_GT(static_cast<float>(ink.height), capital * 0.5f);
            EXPECT_LT(static_cast<float>(ink.height), capital * 2);
            // The ink has to reach above the baseline.
            EXPECT_GT(ink.top, 0);
        }
    }
}

TEST_F(RealFonts, AWordDrawnWholeFitsAPageOfTheAtlasHoweverLongItIs) {
    // Twice the size of the largest names.
    constexpr int kLarge = 96;
    for (const std::u32string_view word :
         {U"ŠevčíkováDvořákováČervenkováNovákováProcházkováKučerová", U"ЇШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШ",
          U"محمدمحمدمحمدمحمدمحمدمحمدمحمدمحمدمحمد"}) {
        // Shape is not told a size, so it must split a long word into pieces that still fit the
        // atlas when drawn large.
        const std::vector<engine::Fonts::Cluster> clusters = fonts->Shape(word);
        ASSERT_GT(clusters.size(), 1);
        int at = 0;
        for (const engine::Fonts::Cluster& cluster : clusters) {
            // A cluster carries only its length, so its text is found by walking along the word.
            const std::u32string_view piece = word.substr(at, cluster.length);
            EXPECT_FALSE(cluster.missing);
            EXPECT_LT(fonts->Rasterise(piece, kLarge).width, engine::GlyphAtlas::kPageSide - 16);
            at += cluster.length;
        }
    }
}

TEST_F(RealFonts, ARunOfMarksOfAnyLengthIsShapedInPiecesOfABoundedLength) {
    // Far more marks than any name has. All of them belong to the letter before them, so nothing
    // in the text itself offers a place to divide it.
    constexpr std::size_t kMarks = 40'000;
    const auto marked = [](std::u32string_view word, char32_t mark) {
        return std::u32string(word) + std::u32string(kMarks, mark);
    };
    for (const std::u32string& text : {marked(U"Zoe", 0x0301), marked(U"محمد", 0x064e), marked(U"שלום", 0x05b8),
                                       marked(U"ท", 0x0e48), marked(U"😀", 0xfe0f)}) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 12)));
        std::size_t covered = 0;
        for (const engine::Fonts::Cluster& cluster : fonts->Shape(text)) {
            EXPECT_LE(static_cast<std::size_t>(cluster.length), kLongestShaped);
            EXPECT_FALSE(cluster.missing);
            covered += cluster.length;
        }
        // The lengths must add up to the whole text: no character is dropped or taken twice where
        // the pieces meet.
        EXPECT_EQ(covered, text.size());
    }
}

TEST_F(RealFonts, AnArabicWordIsJoinedAndRightToLeftRunsAreTurnedRoundWithTheirNumbersAndLatinInOrder) {
    // Its letters all join, so no column of the word is left blank.
    const std::vector<engine::Fonts::Cluster> word = fonts->Shape(U"محمد");
    // Joined letters cannot be drawn apart, so the whole word comes as one cluster.
    ASSERT_EQ(word.size(), 1);
    const Coverage ink = Ink(U"محمد");
    for (int x = 0; x < ink.width; ++x) {
        int column = 0;
        for (int y = 0; y < ink.height; ++y) column += ink.At(x, y);
        EXPECT_GT(column, 0) << "column " << x;
    }

    const auto leftToRight = [this](std::string_view text) {
        engine::TextLayout layout = engine::LayOutText(*fonts, text, {.size = kSize}, std::nullopt);
        // Glyphs need not be stored in the order in which they are seen, so they are sorted by
        // position. Each is followed by a blank, which shows where one cluster ends.
        std::sort(layout.glyphs.begin(), layout.glyphs.end(),
                  [](const auto& a, const auto& b) { return a.origin.x < b.origin.x; });
        std::u32string seen;
        for (const engine::TextLayout::Glyph& glyph : layout.glyphs) seen += glyph.cluster + U" ";
        return seen;
    };
    // The first letter sets the direction. This text begins in Arabic, so it runs from the right
    // and its Latin end stands leftmost, while "42" and "Fenn" keep their own order.
    EXPECT_EQ(leftToRight("محمد 42 Fenn"), U"F e n n 4 2 محمد ");
    // This one begins in Latin and runs from the left. Only the Hebrew and the number after it
    // change places.
    EXPECT_EQ(leftToRight("Lv.7 דני 2026"), U"L v . 7 2 0 2 6 דני ");
    EXPECT_EQ(leftToRight("شادي سلام"), U"سلام شادي ");
}

TEST_F(RealFonts, AnEmojiIsOnePictureInItsColoursAtTheTextsSizeWithinItsLine) {
    // The line reaches this far above and below the baseline, in ems.
    constexpr float kLineTop = 0.96f;
    constexpr float kLineBottom = -0.24f;
    for (const std::u32string_view emoji : {U"😀", U"👨‍👩‍👧‍👦", U"🧑🏽‍🚀", U"👍🏽", U"🇰🇷",
                                            U"🏴󠁧󠁢󠁳󠁣󠁴󠁿", U"1️⃣", U"🐉"}) {
        SCOPED_TRACE(testing::PrintToString(std::u32string(emoji)));
        const std::vector<engine::Fonts::Cluster> clusters = fonts->Shape(emoji);
        // Several code points, such as a family joined by invisible joiners or a flag of two
        // letters, must come out as one picture.
        ASSERT_EQ(clusters.size(), 1);
        EXPECT_FALSE(clusters[0].missing);
        EXPECT_GT(clusters[0].advance, 0.8f);
        EXPECT_LT(clusters[0].advance, 1.2f);

        const Coverage ink = Ink(emoji);
        EXPECT_GT(ink.height, kSize * 0.7f);
        // At 60 pixels the line runs from 57.6 above the baseline to 14.4 below it. The ink's
        // lower edge is its top less its height.
        EXPECT_LE(ink.top, kSize * kLineTop);
        EXPECT_GE(ink.top - ink.height, kSize * kLineBottom);
        // Three colour bytes for each pixel of ink.
        ASSERT_EQ(ink.colours.size(), ink.ink.size() * 3);
        // The text's colour would tint white; a picture has colours of its own, if only black and grey.
        std::size_t coloured = 0;
        for (std::size_t pixel = 0; pixel < ink.ink.size(); ++pixel) {
            const std::uint8_t* rgb = &ink.colours[pixel * 3];
            // Counts inked pixels with at least one channel below 200, which leaves out white and
            // nearly white ones.
            coloured += ink.ink[pixel] > 0 && std::min({rgb[0], rgb[1], rgb[2]}) < 200;
        }
        EXPECT_GT(coloured, ink.ink.size() / 8);
    }
    // Four letters, a blank and two emoji, which stay apart without a joiner.
    EXPECT_THAT(fonts->Shape(U"Fenn 😀🐉"), testing::SizeIs(7));
    // Letters carry no colours of their own, so that they can take the text's.
    EXPECT_TRUE(Ink(U"가").colours.empty());
}

TEST_F(RealFonts, ThaiMarksStackOnTheirLetterWhichStaysOnTheBaseline) {
    const std::vector<engine::Fonts::Cluster> word = fonts->Shape(U"ที่ท");
    ASSERT_EQ(word.size(), 2);
    // Marks stand above their letter and add nothing to its width.
    EXPECT_NEAR(word[0].advance, word[1].advance, 0.002f);
    // Each further mark must raise the top by more than a tenth of the size, here 6 pixels, or the
    // marks would lie over one another.
    EXPECT_GT(Ink(U"ที").top, Ink(U"ท").top + kSize / 10);
    EXPECT_GT(Ink(U"ที่").top, Ink(U"ที").top + kSize / 10);

    for (const std::u32string_view cluster : {U"H", U"É", U"ท", U"ที่", U"ปี๊", U"น้ำ", U"ฟื๋"}) {
        const Coverage ink = Ink(cluster);
        // The top is measured from the baseline, so a top equal to the height means that the ink
        // ends on the baseline. One pixel is allowed for soft edges.
        EXPECT_NEAR(ink.top, ink.height, 1);
    }
}

TEST_F(RealFonts, LinesBreakBetweenWordsInEveryScript) {
    // Each number is the index of the character that may begin a new line. Here they are the "t"
    // at 2 and the "1" at 5; the comma inside the number gives none.
    EXPECT_THAT(fonts->LineBreaks(U"\U0001F600 to 1,000"), ElementsAre(2, 5));
    EXPECT_THAT(fonts->LineBreaks(U"용사가 100골드(최대)를 받다"), ElementsAre(4, 15));
    // Thai puts no blanks between words, so the breaks at 4 and 7 come from knowing the words
    // themselves.
    EXPECT_THAT(fonts->LineBreaks(U"ซื้อดาบใหม่"), ElementsAre(4, 7));
}

TEST_F(RealFonts, AWrappedOutlinedLabelMixesTheScriptsWithoutAFault) {
    using namespace engine;
    World world({.fonts = fonts});
    Object& canvas = AddCanvas(world.SceneRoot(), "Canvas");
    Text& label = AddElement(canvas, "Label", Place::Centred({560, 300}))
                      .Add<Text>(TextStyle{.size = 44, .wraps = true, .outline = 0.12f},
                                 "용사가 뷁, 쀍, 똠, 꿻, 햏을 외치며 100골드(최대)를 받았다! ซื้อดาบใหม่ได้ที่ร้านค้า น้ำ ปี๊ ฟื๋");
    // A step comes before drawing, so that the label is laid out when its quads are listed.
    world.Step({1.f / 60, Screen::kReferenceSize});
    DrawList list;
    world.Draw(list);
    EXPECT_THAT(Inspector::Problems(world), testing::IsEmpty());

    // Each letter has an outline quad under it, and the lines start below one another.
    std::vector<float> lineTops;
    const std::size_t quads = list.vertices.size() / 4;
    // The outlines fill the first half of the list and the letters the second, so only the letters
    // are looked at.
    for (std::size_t quad = quads / 2; quad < quads; ++quad) {
        const float top = list.vertices[4 * quad].position.y;
        // The position grows downwards. A quad starts a new line if it begins more than half the
        // text size, 22 units, below the last line found; smaller differences are letters of
        // unequal height.
        if (lineTops.empty() || top > lineTops.back() + label.style.size / 2) lineTops.push_back(top);
    }
    EXPECT_EQ(quads % 2, 0);
    EXPECT_GE(lineTops.size(), 4);
}

TEST(MissingFonts, AreReportedOnceAndOnlyWhenNeeded) {
    int errors = 0;
    const engine::Log::Subscription listener = engine::Log::Listen([&errors](const engine::LogLine&) { ++errors; });
    const std::shared_ptr<engine::Fonts> fonts = LoadFonts("nowhere");
    // Loading alone reports nothing, because no face has been needed yet.
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(fonts->Shape(U"ab").at(0).missing);
    // Without any face there is no ink either, and drawing again adds no further errors.
    EXPECT_EQ(fonts->Rasterise(U"a", 20).width, 0);
    // The game's three faces, and the one behind them for Latin.
    EXPECT_EQ(errors, 4);
    // Only the face for a script is tried for it.
    EXPECT_TRUE(fonts->Shape(U"中").at(0).missing);
    EXPECT_EQ(errors, 5);
    EXPECT_TRUE(fonts->Shape(U"שלום").at(0).missing);
    EXPECT_EQ(errors, 6);
}

}  // namespace
}  // namespace platform
