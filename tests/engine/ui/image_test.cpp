/*
 * Pins down how an image on a canvas becomes vertices: a plain picture fitted and cut by its fill,
 * a nine-slice, and an image driven by a slider. The tests change the image and draw at once,
 * without stepping the world in between.
 */
#include "engine/draw/texture.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

class Images : public UiTest {
protected:
    /// A picture of 40 by 40 in a rectangle of 200 by 100.
    Image& AddImage(Insets slice) {
        const SpriteData data{"picture", std::make_shared<Texture>(), Box::Around({}, {40, 40}), slice};
        return AddElement(canvas, "Image", Place::Centred({200, 100}))
            .Add<Image>(Sprite(std::make_shared<SpriteData>(data)));
    }
};

TEST_F(Images, APictureKeepsItsProportionsAndIsCutByItsFill) {
    Image& image = AddImage({});
    image.fillFrom = FillFrom::Bottom;
    image.SetFill(0.25f);
    const DrawList list = Drawn();
    ASSERT_EQ(list.vertices.size(), 4);
    // The height limits the 40 by 40 picture to 100 by 100. A quarter from the bottom leaves y
    // from -50 to -25, and v from 0.75 to 1, since v runs downwards.
    EXPECT_EQ(list.vertices[0].position, Pixel({-50, -25}));
    EXPECT_EQ(list.vertices[2].position, Pixel({50, -50}));
    EXPECT_EQ(list.vertices[0].uv, Vec2(0, 0.75f));
    EXPECT_EQ(list.vertices[2].uv, Vec2(1, 1));
}

TEST_F(Images, ANineSliceKeepsItsCornersUntilTheyMustShrinkAlike) {
    Image& image = AddImage(Insets::All(10));
    const auto firstCorner = [this] {
        const DrawList list = Drawn();
        return list.vertices.at(2).position - list.vertices.at(0).position;
    };
    EXPECT_EQ(Drawn().vertices.size(), 9 * 4);
    EXPECT_EQ(firstCorner(), Vec2(10, 10));
    // A fill of 0.05 leaves 10 of the width of 200, but two corners need 20, so both sides of a
    // corner halve to 5.
    image.SetFill(0.05f);
    EXPECT_EQ(firstCorner(), Vec2(5, 5));
}

TEST_F(Images, ASliderMovesItsHandleAndSurvivesNaN) {
    Image& image = AddImage({});
    auto& slider = image.object().Add<Slider>();
    slider.fill = image;
    slider.handle = image.object().AddChild("Handle");
    slider.SetValue(0.75f);
    // Counted from the left edge: -100 + 0.75 * 200 = 50.
    EXPECT_EQ(slider.handle->Position().x, 50);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    // NaN acts like an empty slider, with the handle at the left edge and nothing drawn.
    EXPECT_EQ(slider.handle->Position().x, -100);
    EXPECT_THAT(Drawn().vertices, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
