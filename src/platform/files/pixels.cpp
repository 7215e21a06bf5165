/*
 * Moves a bitmap into shared pixels, and copies such pixels back into a bitmap of their own.
 */
#include "platform/files/pixels.h"

namespace platform {

Pixels Pixels::Taking(engine::Bitmap bitmap) {
    const auto holder = std::make_shared<const engine::Bitmap>(std::move(bitmap));
    return {holder->width, holder->height, {holder, holder->pixels.data()}};
}

engine::Bitmap Pixels::Copy() const {
    // `At(0, height)` is one past the last row: 2 by 3 pixels give 24 bytes.
    return {width, height, {At(0, 0), At(0, height)}};
}

}  // namespace platform
