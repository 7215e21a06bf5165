/*
 * Sorts the store builds by platform; the free and the paid build of a store count alike.
 */
#pragma once

#include "core/kinds.h"

namespace game {

constexpr bool IsGoogle(StoreBuildType flavour) {
    return flavour == StoreBuildType::googleFree || flavour == StoreBuildType::googlePayMent;
}

constexpr bool IsApple(StoreBuildType flavour) {
    return flavour == StoreBuildType::appleFree || flavour == StoreBuildType::applePayMent;
}

}  // namespace game
