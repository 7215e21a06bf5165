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

/// The picture of a place, behind everything.
Object& AddBackdrop(Object& scene, std::string_view picture);

}  // namespace game
