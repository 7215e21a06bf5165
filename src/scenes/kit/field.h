#pragma once

#include "engine/motion/animator.h"
#include "scenes/kit/palette.h"

// The pieces that the field is built from. Positions are local, in world units.

namespace game {

SpriteRenderer& AddSprite(Object& parent, std::string_view picture, Vec3 position = {}, int order = Order::Figures);

/// The frames "<name>_0", "<name>_1" and so on, round and round or once.
Clip Looping(std::string_view name, float frameSeconds);
Clip Once(std::string_view name, float frameSeconds);
/// A child that plays a clip each time it is shown.
Animator& AddAnimation(Object& parent, Clip clip, Vec3 position = {}, int order = Order::Figures);

/// A rectangle on the field that holds labels, gauges and other elements of the interface, measured in their units.
Object& AddFieldPanel(Object& parent, Vec3 position, Vec2 size, int order = Order::Gauges);

/// How far down the display's top bar reaches, in interface units: the currencies, a mode's counters and the timer of
/// a borrowed body. What the field shows in the display's style stays below it, or it would hide what they say.
inline constexpr float kTopBarDepth = 144;
/// The height in the world of the top bar's lower edge, on the screen as it is.
float TopBarFloor();
/// How far the screen reaches to either side of the world's centre, on the screen as it is.
float ScreenSide();

/// Keeps a panel that rides on a figure, such as the gauge over a dragon, under the top bar, however large the figure.
class StaysUnderTopBar : public Component {
private:
    void OnCreate() override { mHome = object().LocalPosition(); }
    void OnUpdate() override;

    Vec3 mHome;
};

/// The picture of a place, behind everything.
Object& AddBackdrop(Object& scene, std::string_view picture);

}  // namespace game
