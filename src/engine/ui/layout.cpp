/*
 * Places the children of shown layouts again whenever something their places depend on has
 * changed. ArrangeLayouts asks each one whether it is stale and, if so, runs Arrange, which has
 * PlaceChildren set the rectangles and then records the state that the next check compares with.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/objects/object.h"

namespace engine {
namespace {

/// In the order of their showing, which puts an outer layout before those inside it.
std::vector<Ref<Layout>> shownLayouts;

/// An outer layout can resize an inner one, and the reverse; a few rounds settle that.
constexpr int kMostRounds = 4;

/// Turns width and height into the lengths along and across an axis, and back.
Vec2 Oriented(Vec2 size, Axis axis) {
    return axis == Axis::Horizontal ? size : Vec2(size.y, size.x);
}

}  // namespace

void Layout::Arrange() {
    mRect = object().Find<Rect>();
    mChildren.clear();
    std::vector<Rect*> placed;
    for (Object* child : object().ActiveChildren()) {
        const Ref<Rect> rect = child->Find<Rect>();
        mChildren.push_back({child, rect, {}});
        if (rect) placed.push_back(rect.Get());
    }
    PlaceChildren(placed);

    // Recorded only after placing, which can resize both the children and this rectangle; sizes
    // taken earlier would make the layout look stale again.
    for (Child& child : mChildren) {
        if (child.rect) child.size = child.rect->Size();
    }
    mConditions = CurrentConditions();
}

void Layout::PlaceChildren(const std::vector<Rect*>& children) {
    const Pattern grid = pattern();
    const Vec2 gap = Oriented(grid.spacing, axis);
    const int count = static_cast<int>(children.size());

    // Measured along the axis from the first cell's start, and across it from the middle.
    std::vector<Box> cells;
    float start = 0;
    float length = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 size = Oriented(grid.cellSize.value_or(children[i]->Size()), axis);
        const int line = i % grid.lines;
        if (line == 0 && i > 0) start = length + gap.x;
        // With two lines, 100 by 100 cells and a gap of 10, the first two cells start at 0 and lie
        // at -55 and 55 across. The third starts at 110, which makes the length 210.
        const float across = (static_cast<float>(line) - static_cast<float>(grid.lines - 1) / 2) * (size.y + gap.y);
        cells.push_back(Box::Around({start + size.x / 2, across}, size));
        length = start + size.x;
    }

    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    // Must precede the children's SetPlace, which reads this rectangle's box. The size across the
    // axis is kept.
    if (fitsContent) {
        const Vec2 size(length + Oriented(margins, axis).x, Oriented(mRect->Size(), axis).y);
        mRect->SetSize(Oriented(size, axis));
    }

    // Uneven padding shifts the middle: 30 on the left and 10 on the right move it 10 to the
    // right.
    const Vec2 middle = Vec2(padding.left - padding.right, padding.bottom - padding.top) / 2.f;
    for (int i = 0; i < count; ++i) {
        // Taking off half the length centres the whole run. The y is negated below because cells
        // advance downwards while y grows upwards.
        const Vec2 rightAndDown = Oriented(cells[i].Centre() - Vec2(length / 2, 0), axis);
        const Vec2 size = grid.cellSize.value_or(children[i]->Size());
        const Place place = Place::Centred(size, middle + Vec2(rightAndDown.x, -rightAndDown.y));
        children[i]->SetPlace(place.PivotedAt(children[i]->GetPlace().pivot));
    }
}

Layout::Conditions Layout::CurrentConditions() const {
    return {mRect->Size(), {padding.left, padding.top}, {padding.right, padding.bottom}, axis, fitsContent, pattern()};
}

bool Layout::IsStale() const {
    // The first test must stay first: until Arrange has run there are no conditions, and `mRect`,
    // which CurrentConditions dereferences, is not set.
    if (!mConditions || *mConditions != CurrentConditions()) return true;
    const std::vector<Object*>& children = object().ActiveChildren();
    const auto unchanged = [](const Object* now, const Child& then) {
        return then.object.Get() == now && (!then.rect || then.rect->Size() == then.size);
    };
    // Differing counts compare unequal as well, so a child that is added, removed or moved among
    // its siblings makes the layout stale.
    return !std::equal(children.begin(), children.end(), mChildren.begin(), mChildren.end(), unchanged);
}

void Layout::OnShow() {
    shownLayouts.emplace_back(*this);
}

void Layout::OnHide() {
    std::erase(shownLayouts, Ref<Layout>(*this));
}

void ArrangeLayouts(World& /*world*/) {
    bool changed = true;
    // Ends early after a round in which nothing was stale.
    for (int round = 0; changed && round < kMostRounds; ++round) {
        changed = false;
        // Goes from the back, so that an outer layout measures inner ones that are already
        // arranged.
        for (std::size_t i = shownLayouts.size(); i-- > 0;) {
            Layout* layout = shownLayouts[i].Get();
            if (!layout || !layout->IsStale()) continue;
            layout->Attempt("a layout", [layout] { layout->Arrange(); });
            changed = true;
        }
    }
}

}  // namespace engine
