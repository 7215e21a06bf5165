#pragma once

namespace game {

/// In how many steps an aspect ratio is squarer than a wide screen's: 0 from 1.7 up, and 3 for 4:3.
constexpr int Squareness(float aspect) {
    if (aspect < 1.5f) return 3;
    if (aspect < 1.58f) return 2;
    return aspect < 1.7f ? 1 : 0;
}

}  // namespace game
