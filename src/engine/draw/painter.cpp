/*
 * Turns the tree of shown objects into batches of quads in window pixels. Paint walks the world
 * first, gathering and sorting its graphics and setting canvases aside, then paints those canvases
 * on top in tree order. Before each graphic draws, its object's transform and opacity are stored
 * in the painter, and the drawing calls read them from there. Those calls end in Emit, which drops
 * what cannot be seen and joins quads of like state.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/graphic.h"
#include "engine/draw/screen.h"
#include "engine/objects/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

/// From the top left, clockwise, where y is up.
std::array<Vec2, 4> CornersOf(const Box& box) {
    return {Vec2(box.min.x, box.max.y), box.max, Vec2(box.max.x, box.min.y), box.min};
}

Box BoundsOf(const std::array<Vec2, 4>& points) {
    return {glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
            glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
}

std::uint8_t ToByte(float channel) {
    // Rounded to the nearest step, not cut off: 0.999 gives 255.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

/// A graphic, or a whole sorting group, waiting for its turn.
struct Painter::Item {
    int order;
    float z;
    // For a graphic this includes its own object's opacity. For a group it covers only the
    // ancestors, since gathering the group multiplies its own in later.
    float opacity;
    // One of these two is set and the other is null, which tells the kinds apart.
    Graphic* graphic;
    Object* group;
};

Painter::Painter(DrawList& list, const Screen& screen)
    : mList(list), mScreen(screen), mViewOrigin(screen.Viewport().Centre()), mClip(screen.Viewport()) {}

void Painter::Paint(const std::vector<Object*>& roots) {
    mList.vertices.clear();
    mList.batches.clear();

    mViewScale = mScreen.PixelsPerWorldUnit();
    // Each root is sorted by itself, so a later root covers an earlier one whatever their sorting
    // orders.
    for (Object* root : roots) PaintSorted(*root, 1);

    mViewScale = mScreen.PixelsPerCanvasUnit();
    // Stable, so canvases of equal order stay in the order in which they were found.
    std::ranges::stable_sort(mCanvases, {}, [](Object* canvas) { return canvas->Find<Canvas>()->sortingOrder; });
    // Starts at full opacity: the fading of a canvas's ancestors does not carry over to it.
    for (Object* canvas : mCanvases) PaintInTreeOrder(*canvas, 1);
}

void Painter::PaintSorted(Object& root, float opacity) {
    std::vector<Item> items;
    // Marked as the root, or a sorting group would gather itself as an item again and recurse
    // without end.
    Gather(root, opacity, true, items);
    std::ranges::stable_sort(
        items, [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.z > b.z; });
    for (const Item& item : items) {
        if (item.graphic) {
            PaintGraphic(*item.graphic, item.opacity);
        } else {
            PaintSorted(*item.group, item.opacity);
        }
    }
}

void Painter::Gather(Object& object, float opacity, bool isRoot, std::vector<Item>& items) {
    if (!object.IsShown() || object.opacity <= 0) return;
    // The walk stops here, so nothing under a canvas is sorted with the world.
    if (object.Find<Canvas>()) return mCanvases.push_back(&object);
    // Rounded, so that the dust left in z by half a turn about y does not decide the order.
    const float z = std::round(object.Position().z * 1000);
    // An inner group waits as a single item, and its contents are gathered only when its turn
    // comes.
    if (const Ref<SortingGroup> group = object.Find<SortingGroup>(); group && !isRoot) {
        return items.push_back({group->sortingOrder, z, opacity, nullptr, &object});
    }

    opacity *= object.opacity;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) items.push_back({graphic->sortingOrder, z, opacity, graphic, nullptr});
    }
    for (Object* child : object.ActiveChildren()) Gather(*child, opacity, false, items);
}

void Painter::PaintInTreeOrder(Object& object, float opacity) {
    opacity *= object.opacity;
    if (opacity <= 0) return;

    const Box outerClip = mClip;
    const Vec2 outerOrigin = mViewOrigin;
    if (object.Find<ClipRect>()) {
        // ToPixels below works in the space set here, so this must come first.
        Enter(object.WorldPose());
        const Box own = ToPixels(object.Find<Rect>()->LocalBox());
        // A clip can only narrow the outer one: 40.4 to 130 inside 0 to 100 leaves 40 to 100.
        // Whole pixels keep its edges sharp.
        mClip = {glm::max(mClip.min, glm::round(own.min)), glm::min(mClip.max, glm::round(own.max))};
    }
    // Where the clips do not meet, min passes max and the whole branch is skipped.
    if (mClip.min.x < mClip.max.x && mClip.min.y < mClip.max.y) {
        // What is on a pressed button sinks. So does its own picture, unless it has one that is drawn sunk.
        const Ref<Button> button = object.Find<Button>();
        // In window pixels, where y grows downwards, so adding it lowers the picture.
        const float sink = button && button->IsPressed() ? Button::kSink * mViewScale : 0;
        if (button && !button->pressedSprite) mViewOrigin.y += sink;
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) PaintGraphic(*graphic, opacity);
        }
        // Set from the outer origin, not added, so that children sink once whether or not the
        // button's own picture did.
        mViewOrigin.y = outerOrigin.y + sink;
        for (Object* child : object.ActiveChildren()) PaintInTreeOrder(*child, opacity);
    }
    // Both are put back for the siblings that follow.
    mClip = outerClip;
    mViewOrigin = outerOrigin;
}

void Painter::PaintGraphic(Graphic& graphic, float opacity) {
    Enter(graphic.object().WorldPose());
    mOpacity = opacity;
    graphic.Attempt("Draw", [&] { graphic.Draw(*this); });
}

void Painter::Enter(const Pose& pose) {
    // y is flipped, since it points up in the world and down in the window. At 72 pixels a unit
    // around (640, 360), the point (1, 2) lands on (712, 216).
    const Vec2 scale(mViewScale, -mViewScale);
    mOrigin = mViewOrigin + Vec2(pose.origin) * scale;
    mXAxis = Vec2(pose.xAxis) * scale;
    mYAxis = Vec2(pose.yAxis) * scale;
}

std::array<Vec2, 4> Painter::ToPixels(std::array<Vec2, 4> points) const {
    for (Vec2& point : points) point = mOrigin + mXAxis * point.x + mYAxis * point.y;
    return points;
}

Box Painter::ToPixels(const Box& local) const {
    return BoundsOf(ToPixels(CornersOf(local)));
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(mXAxis), glm::length(mYAxis));
}

bool Painter::IsUpright() const {
    // Measured against the x axis, so it suits any scale. A mirrored or vanished x axis makes it
    // negative or zero, and every test below then fails.
    const float slack = mXAxis.x * 1e-4f;
    // An upright y axis points up the window and is negative, so equal scales add up to 0: 72 and
    // -72 pass, 72 and -36 do not.
    return std::abs(mXAxis.y) < slack && std::abs(mYAxis.x) < slack && std::abs(mXAxis.x + mYAxis.y) < slack;
}

bool Painter::Sees(const Box& box) const {
    // Judged by the upright bounds, so a turned box may count as seen when only the bounds' corner
    // is in view.
    return ToPixels(box).Overlaps(mClip);
}

void Painter::Quad(const Texture* texture, const Box& box, Colour colour, const Box& uv, Blend blend) {
    Emit(texture, ToPixels(CornersOf(box)), colour, uv, blend);
}

void Painter::PixelQuad(const Texture* texture, Vec2 origin, const Box& pixels, Colour colour, const Box& uv) {
    const Vec2 exact = mOrigin + mXAxis * origin.x + mYAxis * origin.y;
    // Only the origin is rounded. Whole-pixel offsets added to it then stay on whole pixels, and
    // the quad keeps its size wherever it stands.
    const Vec2 nearest(std::rint(exact.x), std::rint(exact.y));
    std::array<Vec2, 4> corners = CornersOf(pixels);
    for (Vec2& corner : corners) corner = nearest + Vec2(corner.x, -corner.y);
    Emit(texture, corners, colour, uv, Blend::Normal);
}

void Painter::Stamp(const Sprite& sprite, Vec2 at, float scale, float degrees, Colour colour, Blend blend) {
    // A sprite without a texture, such as LoadSprite's placeholder, draws nothing.
    if (!sprite || !sprite->texture) return;
    const Vec2 right =
        degrees == 0 ? Vec2(scale, 0) : Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * scale;
    std::array<Vec2, 4> corners = CornersOf(sprite->box);
    // The second vector is `right` turned a quarter anticlockwise: at 90 degrees they are (0, 1)
    // and (-1, 0), times the scale.
    for (Vec2& corner : corners) corner = at + right * corner.x + Vec2(-right.y, right.x) * corner.y;
    Emit(sprite->texture.get(), ToPixels(corners), colour, {{0, 0}, {1, 1}}, blend);
}

void Painter::Emit(const Texture* texture, const std::array<Vec2, 4>& corners, Colour colour, const Box& uv,
                   Blend blend) {
    const std::array tint{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a * mOpacity)};
    // Tested after rounding, so an alpha too faint to reach 1 in 255 costs no quad.
    if (tint[3] == 0 || !BoundsOf(corners).Overlaps(mClip)) return;

    auto& batches = mList.batches;
    // Only the last batch can be joined; adding to an earlier one would draw this quad beneath
    // what came between.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != mClip) {
        // The first quad is counted from the vertices so far, so this must come before they are
        // added.
        batches.push_back({texture, blend, mClip, static_cast<int>(mList.vertices.size() / 4), 0});
    }
    ++batches.back().quadCount;
    // In the same order as the corners, with v growing downwards.
    const std::array uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    for (std::size_t i = 0; i < corners.size(); ++i) mList.vertices.push_back({corners[i], tint, uvs[i]});
}

}  // namespace engine
