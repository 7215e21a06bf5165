#include "engine/text/fonts.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/draw/draw_list.h"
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

TEST_F(RealFonts, AWrappedOutlinedLabelMixesTheScriptsWithoutAFault) {
    using namespace engine;
    World world({.fonts = fonts});
    Object& canvas = AddCanvas(world.SceneRoot(), "Canvas");
    Text& label = AddElement(canvas, "Label", Place::Centred({560, 300}))
                      .Add<Text>(TextStyle{.size = 44, .wraps = true, .outline = 0.12f},
                                 "용사가 뷁, 쀍, 똠, 꿻, 햏을 외치며 100골드(최대)를 받았다! ซื้อดาบใหม่ได้ที่ร้านค้า น้ำ ปี๊ ฟื๋");
    world.Step({1.f / 60, Screen::kReferenceSize});
    DrawList list;
    world.Draw(list);
    EXPECT_THAT(Inspector::Problems(world), testing::IsEmpty());

    // Each letter has an outline quad under it, and the lines start below one another.
    std::vector<float> lineTops;
    const std::size_t quads = list.vertices.size() / 4;
    for (std::size_t quad = quads / 2; quad < quads; ++quad) {
        const float top = list.vertices[4 * quad].position.y;
        if (lineTops.empty() || top > lineTops.back() + label.style.size / 2) lineTops.push_back(top);
    }
    EXPECT_EQ(quads % 2, 0);
    EXPECT_GE(lineTops.size(), 4);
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
