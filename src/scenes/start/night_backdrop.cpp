/*
 * Lays a plain dark colour over the canvas, then a large translucent glow slightly above its
 * centre.
 */
#include "scenes/start/night_backdrop.h"

#include "scenes/kit/panel.h"

namespace game {

void AddNightBackdrop(Object& canvas) {
    AddBackground(canvas, Colour::Rgb(0x3d2b4a));
    AddImage(canvas, Place::Centred({1500, 1500}, {0, 60}), "ui/glow", Colour::Rgb(0xb07aa8, 0.45f));
}

}  // namespace game
