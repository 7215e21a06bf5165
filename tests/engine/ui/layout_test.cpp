/*
 * Checks where rows and grids put their children, by changing something, letting a frame pass and
 * reading the local positions. These are the centres of the children, measured from the centre of
 * the parent with y upwards.
 */
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Layouts : public UiTest {
protected:
    template <class Kind>
    Kind& AddLayout(Object& parent, int children) {
        Kind& layout = AddElement(parent, "Layout", Place::Centred({400, 400})).Add<Kind>();
        for (int i = 0; i < children; ++i) AddButton(layout.object(), "Child");
        return layout;
    }

    // Steps one frame first, since a change shows in the positions after the layout has run.
    // Hidden children are left out.
    std::vector<Vec2> Places(const Layout& layout) {
        Frames(1);
        std::vector<Vec2> places;
        for (const Object* child : layout.object().ActiveChildren()) places.emplace_back(child->LocalPosition());
        return places;
    }
};

TEST_F(Layouts, ARowFollowsEveryChangeAndOtherwiseLeavesItsChildrenAlone) {
    auto& row = AddLayout<RowLayout>(canvas, 3);
    EXPECT_THAT(Places(row), ElementsAre(Vec2(-100, 0), Vec2(0, 0), Vec2(100, 0)));
    row.object().Child(1).Hide();
    EXPECT_THAT(Places(row), ElementsAre(Vec2(-50, 0), Vec2(50, 0)));
    row.spacing = 20;
    EXPECT_THAT(Places(row), ElementsAre(Vec2(-60, 0), Vec2(60, 0)));
    row.object().Child(0).Find<Rect>()->SetSize({200, 100});
    // Widths of 200 and 100 with a gap of 20 make 320, so the row starts at -160 and the centres
    // fall at -60 and 110.
    EXPECT_THAT(Places(row), ElementsAre(Vec2(-60, 0), Vec2(110, 0)));
    row.object().Child(0).SetY(7);
    // A y set by hand survives a frame in which sizes, spacing and active children stay as they
    // were.
    EXPECT_THAT(Places(row), ElementsAre(Vec2(-60, 7), Vec2(110, 0)));
    row.object().Child(0).Destroy();
    EXPECT_THAT(Places(row), ElementsAre(Vec2(0, 0)));
}

TEST_F(Layouts, AGridFillsItsLinesFromTheTopLeft) {
    auto& grid = AddLayout<GridLayout>(canvas, 3);
    grid.lines = 2;
    grid.cellSize = {40, 20};
    grid.spacing = {10, 4};
    // Two columns of 40 with a gap of 10 have their centres at -25 and 25, two rows of 20 with a
    // gap of 4 at 12 and -12. By default a column is filled before the next one starts.
    EXPECT_THAT(Places(grid), ElementsAre(Vec2(-25, 12), Vec2(-25, -12), Vec2(25, 12)));
    grid.axis = Axis::Vertical;
    EXPECT_THAT(Places(grid), ElementsAre(Vec2(-25, 12), Vec2(25, 12), Vec2(-25, -12)));
    EXPECT_EQ(grid.object().Child(2).Find<Rect>()->Size(), grid.cellSize);
}

TEST_F(Layouts, NestedOnesFitTheirContentWithinOneFrame) {
    auto& outer = AddLayout<RowLayout>(canvas, 1);
    auto& inner = AddLayout<RowLayout>(outer.object(), 2);
    outer.fitsContent = inner.fitsContent = true;
    outer.padding = {.left = 30, .right = 10};
    // The inner row must shrink from 400 to 200 before the outer one measures it: 30 + 100 + 200 +
    // 10 = 340, where the old width would give 540. The content then starts at -170 + 30 = -140.
    EXPECT_THAT(Places(outer), ElementsAre(Vec2(-90, 0), Vec2(60, 0)));
    EXPECT_EQ(outer.object().Find<Rect>()->Size(), Vec2(340, 400));
}

}  // namespace
}  // namespace engine
