/*
 * Draws labels through a whole world and inspects the resulting vertices, batches and atlas pages.
 * The fonts are blocks that count how often they shape and rasterise, so the tests can tell cached
 * work from repeated work. A test sets up the label, runs a frame, which steps the world and then
 * draws it into the shared list, and reads quads of four vertices from that list.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/draw/texture.h"
#include "engine/text/block_fonts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextDrawing : public testing::Test {
protected:
    void Frame(Vec2 window = Screen::kReferenceSize) {
        world.Step({1.f / 60, window});
        world.Draw(list);
    }

    /// Of the first quad, in pixels of the window and of the atlas.
    float DrawnWidth() const { return list.vertices.at(1).position.x - list.vertices.at(0).position.x; }
    float StoredWidth() const { return (list.vertices.at(1).uv.x - list.vertices.at(0).uv.x) * GlyphAtlas::kPageSide; }

    // The order of these members matters: the world is built with the fonts, and the label inside
    // the world.
    std::shared_ptr<BlockFonts> fonts = std::make_shared<BlockFonts>();
    World world{{.fonts = fonts}};
    Text& label = AddElement(AddCanvas(world.SceneRoot(), "Canvas"), "Label", Place::Centred({301, 41})).Add<Text>();
    DrawList list;
};

TEST_F(TextDrawing, AChangingNumberRasterisesEachDigitOnceAndAStillLabelIsNotLaidOutAgain) {
    // The numbers 1000 to 1199 contain all ten digits, so 200 different texts need ten rasterised
    // glyphs.
    for (int number = 1000; number < 1200; ++number) {
        label.Set(std::to_string(number));
        Frame();
    }
    EXPECT_EQ(fonts->rasterised, 10);

    // Setting the same text again, even along with another window size, must not shape anything.
    // The counter is cleared first because the loop above has shaped plenty.
    fonts->shaped = 0;
    label.Set("1199");
    Frame({1920, 1080});
    EXPECT_EQ(fonts->shaped, 0);
}

TEST_F(TextDrawing, ALabelAtRestIsDrawnPixelForPixelAtAnyWindowSizeAndInTheWorld) {
    label.Set("a");
    Frame({2560, 1440});
    // Equal widths mean that one pixel of the atlas covers exactly one pixel of the window, so
    // nothing is resampled. The expected sizes below have a tolerance of two pixels, but this
    // comparison has none.
    EXPECT_EQ(DrawnWidth(), StoredWidth());
    EXPECT_NEAR(DrawnWidth(), 48, 2);
    EXPECT_EQ(list.vertices[0].position.y, std::round(list.vertices[0].position.y));

    // With the label hidden, the popup's quad is the first in the list, which is the one the width
    // helpers measure.
    label.object().Hide();
    Object& popup = world.SceneRoot().AddChild("Popup");
    popup.SetScale(1 / kPictureUnitsPerWorldUnit);
    popup.Add<Text>(TextStyle{}, "a");
    Frame();
    EXPECT_EQ(DrawnWidth(), StoredWidth());
    EXPECT_NEAR(DrawnWidth(), 24, 2);
}

TEST_F(TextDrawing, AGrowingLabelUsesAFewSizesAndIsNeverMagnified) {
    label.Set("a");
    for (int frame = 0; frame < 100; ++frame) {
        // The scale climbs from 0 to 3.96 in steps of 0.04. The first two frames, at 0 and 0.04,
        // are left out of the comparison. A hundred sizes may cost at most seven rasterisations,
        // so a stored glyph has to serve a range of scales and be drawn smaller than it is stored.
        label.object().SetScale(static_cast<float>(frame) / 25);
        Frame();
        if (frame < 2) continue;
        EXPECT_LE(DrawnWidth(), StoredWidth() + 0.01f);
    }
    EXPECT_LE(fonts->rasterised, 7);
}

TEST_F(TextDrawing, AllOutlinesLieUnderAllLettersAndFadeSooner) {
    label.Set("ab");
    label.style.outline = 0.1f;
    label.object().opacity = 0.5f;
    Frame();
    using Tint = std::array<std::uint8_t, 4>;
    std::vector<Tint> tints;
    // Every fourth vertex stands for one quad.
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) tints.push_back(list.vertices[i].colour);
    // The fill's alpha is 0.5 * 255, rounded to 128. The outline has the square of the opacity,
    // 0.25 * 255, rounded to 64, so that it does not show through a fading letter as a dark rim.
    const Tint outline{0, 0, 0, 64};
    const Tint fill{255, 255, 255, 128};
    EXPECT_THAT(tints, ElementsAre(outline, outline, fill, fill));
}

TEST_F(TextDrawing, APictureAmongTheLettersKeepsItsColoursUnderTheTextsColour) {
    fonts->pictures = U"*";
    label.style.outline = 0.1f;
    label.Set("a*");
    label.colour = Colour::Rgb(0x402010).WithAlpha(0.5f);
    Frame();

    using Tint = std::array<std::uint8_t, 4>;
    std::vector<Tint> tints;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) tints.push_back(list.vertices[i].colour);
    // The quads are the two outlines, the letter and the picture. The picture takes just the alpha
    // of the text's colour: tinting it with 0x402010 would darken its own red.
    EXPECT_THAT(tints, ElementsAre(Tint{0, 0, 0, 64}, Tint{0, 0, 0, 64}, Tint{0x40, 0x20, 0x10, 128},
                                   Tint{255, 255, 255, 128}));
    // A letter's fill swells into its outline, which would take a picture's colours away.
    const auto width = [this](std::size_t quad) {
        return list.vertices.at(4 * quad + 1).position.x - list.vertices.at(4 * quad).position.x;
    };
    EXPECT_LT(width(3), width(2));

    const Texture& page = *list.batches.back().texture;
    // Vertices 12 and 14 are opposite corners of the fourth quad, the picture, so their mean is
    // its centre. Sampling there keeps clear of the borders.
    const Vec2 middle = (list.vertices.at(12).uv + list.vertices.at(14).uv) / 2.f;
    const Vec2 texel = middle * float{GlyphAtlas::kPageSide};
    // Index of the texel in a page stored row by row, with four bytes per pixel.
    const auto pixel = static_cast<std::size_t>(texel.y) * GlyphAtlas::kPageSide + static_cast<std::size_t>(texel.x);
    EXPECT_THAT(std::vector(page.bitmap.pixels.begin() + pixel * 4, page.bitmap.pixels.begin() + pixel * 4 + 4),
                ElementsAre(200, 0, 0, 255));
}

TEST_F(TextDrawing, AFullAtlasStartsAfreshOnlyBetweenFramesAndLabelsFindTheirGlyphsAgain) {
    label.Set("a");
    Frame();
    // A weak pointer tells when the page is freed without keeping it alive itself.
    const std::weak_ptr<const Texture> firstPage = list.batches.at(0).texture->weak_from_this();
    // Each code point is different, so no request can be answered with a glyph that is already
    // stored, and at the largest size few fit on a page.
    for (char32_t letter = 0; letter < 26 * GlyphAtlas::kMostPages; ++letter) {
        fonts->atlas().Find({&letter, 1}, GlyphAtlas::kMostPixelsPerEm, 0);
    }
    // Drawing without a step must leave the old page alone, as the draw list refers to its
    // texture.
    world.Draw(list);
    EXPECT_FALSE(firstPage.expired());

    fonts->rasterised = 0;
    Frame();
    EXPECT_TRUE(firstPage.expired());
    // The label has to fetch its glyph anew after the pages are gone; its old place in the atlas
    // no longer means anything.
    EXPECT_EQ(fonts->rasterised, 1);
    EXPECT_EQ(list.vertices.size(), 4);
}

TEST_F(TextDrawing, FaultyLabelsAreReported) {
    // Thirty letters are too many for the label's width, and the last one is not ASCII, which the
    // block fonts report as missing.
    label.Set(std::string(30, 'a') + "é");
    EXPECT_THAT(Inspector::Problems(world), ElementsAre(HasSubstr("overflows"), HasSubstr("lacks a glyph")));
}

TEST(Outline, IsRound) {
    // The single pixel ends up at (5, 5). (0, 5) is 5 away and (2, 1) is 3 across and 4 up, so
    // also exactly 5 away: both are covered. The corner (0, 0) is about 7.1 away and stays empty,
    // where a square outline would fill it.
    const Coverage disc = Coverage{0, 0, 1, 1, {255}}.Outlined(5);
    EXPECT_EQ(disc.At(0, 5), 255);
    EXPECT_EQ(disc.At(2, 1), 255);
    EXPECT_EQ(disc.At(0, 0), 0);
}

}  // namespace
}  // namespace engine
