/*
 * Builds the pictures, animations and panels of the field and works out where the screen's edges
 * fall in the world. The edges are read from the current screen at each call, so StaysUnderTopBar
 * follows a change of screen while it updates.
 */
#include "scenes/kit/field.h"

#include "engine/draw/screen.h"
#include "engine/ui/rect.h"

namespace game {

SpriteRenderer& AddSprite(Object& parent, std::string_view picture, Vec3 position, int order) {
    return parent.AddChild(std::string(picture), position).Add<SpriteRenderer>(LoadSprite(picture), order);
}

Clip Looping(std::string_view name, float frameSeconds) {
    return {LoadFrames(name), frameSeconds, true};
}

Clip Once(std::string_view name, float frameSeconds) {
    return {LoadFrames(name), frameSeconds, false};
}

Animator& AddAnimation(Object& parent, Clip clip, Vec3 position, int order) {
    // Taken before the clip is moved into the Animator. A clip without frames makes at() throw.
    const Sprite first = clip.frames.at(0);
    Object& object = parent.AddChild(first->name, position);
    object.Add<SpriteRenderer>(first, order);
    return object.Add<Animator>(std::move(clip));
}

Object& AddFieldPanel(Object& parent, Vec3 position, Vec2 size, int order) {
    Object& panel = AddElement(parent, "Panel", Place::Centred(size));
    panel.SetLocalPosition(position);
    // Brings interface units down to world units, so children can be laid out as on a canvas.
    panel.SetScale(1 / kPictureUnitsPerWorldUnit);
    panel.Add<SortingGroup>(order);
    return panel;
}

float TopBarFloor() {
    const Screen& screen = CurrentScreen();
    // cameraSize is half the height of the view. With a camera size of 5 and a canvas 720 high,
    // 144 units make 2 world units, and the floor is at 3.
    const float worldUnitsPerCanvasUnit = 2 * screen.cameraSize / screen.CanvasSize().y;
    return screen.cameraSize - kTopBarDepth * worldUnitsPerCanvasUnit;
}

float ScreenSide() {
    const Screen& screen = CurrentScreen();
    return screen.cameraSize * screen.Aspect();
}

void StaysUnderTopBar::OnUpdate() {
    // Going home first keeps the shifts from adding up and lets the panel rise again when there is
    // room. It also undoes any other move made since OnCreate.
    object().SetLocalPosition(mHome);
    const float above = object().Find<Rect>()->WorldBox().max.y - TopBarFloor();
    if (above > 0) object().Move({0, -above, 0});
}

Object& AddBackdrop(Object& scene, std::string_view picture) {
    return AddSprite(scene, picture, {}, Order::Backdrop).object();
}

}  // namespace game
