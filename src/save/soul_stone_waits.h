#pragma once

#include <array>

#include "save/player_fields.h"

namespace game {

/// The record's six waits for a soul stone video, by SoulStone.
inline constexpr std::array kSoulStoneWaits{
    &PlayerFields::soulStoneGroundWaitTime, &PlayerFields::soulStoneFireWaitTime, &PlayerFields::soulStoneWindWaitTime,
    &PlayerFields::soulStoneWatherWaitTime, &PlayerFields::soulStoneIceWaitTime,  &PlayerFields::soulStoneSkyWaitTime};

}  // namespace game
