/*
 * Draws a world sprite, scaled from picture units to world units.
 */
#include "engine/draw/graphic.h"

#include "engine/draw/painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) {
    painter.Stamp(sprite, {}, 1 / kPictureUnitsPerWorldUnit, 0, colour, blend);
}

}  // namespace engine
