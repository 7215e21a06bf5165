#include "engine/text/fonts.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "platform/text/load_fonts.h"

namespace platform {
namespace {

using engine::Coverage;
using testing::ElementsAre;

class RealFonts : public testing::Test {
protected:
    static constexpr int kSize = 60;

    Coverage Ink(std::u32string_view cluster) { return fonts->Rasterise(cluster, kSize).Trimmed(); }

    std::shared_ptr<engine::Fonts> fonts = LoadFonts(STRAWBANE_ASSETS);
};

TEST_F(RealFonts, RareKoreanSyllablesAreDrawnAndOnlyUnknownLettersAreMissing) {
    for (const std::u32string_view letter : {U"가", U"똠", U"뷁", U"쀍"}) {
        EXPECT_FALSE(fonts->Shape(letter).at(0).missing);
        EXPECT_GT(Ink(letter).height, kSize / 2);
    }
    EXPECT_FALSE(fonts->Shape(U" ").at(0).missing);
    EXPECT_FALSE(fonts->Shape(U"\u200b").at(0).missing);
    EXPECT_TRUE(fonts->Shape(U"\U0001F600").at(0).missing);
    EXPECT_GT(Ink(U"\U0001F600").height, 0);
}

TEST_F(RealFonts, ThaiMarksStackOnTheirLetterWhichStaysOnTheBaseline) {
    const std::vector<engine::Fonts::Cluster> word = fonts->Shape(U"ที่ท");
    ASSERT_EQ(word.size(), 2);
    EXPECT_NEAR(word[0].advance, word[1].advance, 0.002f);
    EXPECT_GT(Ink(U"ที").top, Ink(U"ท").top + kSize / 10);
    EXPECT_GT(Ink(U"ที่").top, Ink(U"ที").top + kSize / 10);

    for (const std::u32string_view cluster : {U"H", U"É", U"ท", U"ที่", U"ปี๊", U"น้ำ", U"ฟื๋"}) {
        const Coverage ink = Ink(cluster);
        EXPECT_NEAR(ink.top, ink.height, 1);
    }
}

TEST_F(RealFonts, LinesBreakBetweenWordsInEveryScript) {
    EXPECT_THAT(fonts->LineBreaks(U"\U0001F600 to 1,000"), ElementsAre(2, 5));
    EXPECT_THAT(fonts->LineBreaks(U"용사가 100골드(최대)를 받다"), ElementsAre(4, 15));
    EXPECT_THAT(fonts->LineBreaks(U"ซื้อดาบใหม่"), ElementsAre(4, 7));
}

TEST(MissingFonts, AreReportedOnceAndOnlyWhenNeeded) {
    int errors = 0;
    const engine::Log::Subscription listener = engine::Log::Listen([&errors](const engine::LogLine&) { ++errors; });
    const std::shared_ptr<engine::Fonts> fonts = LoadFonts("nowhere");
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(fonts->Shape(U"ab").at(0).missing);
    EXPECT_EQ(fonts->Rasterise(U"a", 20).width, 0);
    EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace platform
