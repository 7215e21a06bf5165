#pragma once

#include "core/kinds.h"
#include "core/prelude.h"
#include "save/player_fields.h"
#include "shops/rows/price.h"

namespace game {

/// What the shop shows of one piece of equipment.
struct Piece {
    std::string name;
    Sprite picture;
    std::int64_t power = 0;
    std::int64_t getCoin = 0;
    std::int64_t price = 0;
};

/// All in which the four equipment shops differ.
struct EquipmentKind {
    ItemKind item;
    PayMent currency;
    /// The row of the best piece bought, which the formulas read, and of the one worn, which is only a look.
    int PlayerFields::*highest;
    int PlayerFields::*worn;
    int powerLabel;
    int incomeLabel;
    int lockedLabel;
    Piece (*piece)(int idx);
    /// Puts a piece on the hero.
    void (*wear)(int idx);

    static const EquipmentKind kWeapons;
    static const EquipmentKind kSheilds;
    static const EquipmentKind kHelmets;
    static const EquipmentKind kCloaks;
};

}  // namespace game
