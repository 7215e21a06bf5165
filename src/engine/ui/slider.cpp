/*
 * Clamps a value to between 0 and 1, stores it and shows it through the fill and the handle.
 */
#include "engine/ui/slider.h"

#include "engine/objects/object.h"
#include "engine/ui/rect.h"

namespace engine {

void Slider::SetValue(float value) {
    mValue = Clamp01(value);
    if (fill) fill->SetFill(mValue);
    if (!handle) return;
    const Box track = object().Find<Rect>()->LocalBox();
    Vec3 position = handle->LocalPosition();
    // Only x follows the value: a track from -50 to 50 puts 0.25 at -25.
    position.x = Lerp(track.min.x, track.max.x, mValue);
    handle->SetLocalPosition(position);
}

}  // namespace engine
