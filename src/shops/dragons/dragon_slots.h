#pragma once

// The slots of the evolve window.

#include <array>

#include "core/ids.h"
#include "core/prelude.h"

namespace game {

/// A slot that shows one dragon, or none.
struct RightDragonInfo {
    int type = PetId::None;
    Ref<Image> iamgae;

    void Set(Sprite sprite, int dragon);
};

/// A dragon that can be chosen, and how many of it are left.
struct LeftDragonInfo : RightDragonInfo {
    /// Behind the picture.
    Ref<Image> tile;
    Ref<Text> text;
    /// How many are chosen.
    int calNum = 0;

    void Init(Sprite sprite, int dragon);
    void SetDragonNumText() const;
    int GetSumDraonNum() const;
};

/// The dragons that have been chosen, packed from the first slot.
struct RightDragonListInfo {
    static constexpr int kSize = 10;

    int curSelectNum = 0;
    std::array<RightDragonInfo, kSize> rightDragonInfoList;
    Sprite initSprite;

    bool IsFull() const { return curSelectNum == kSize; }
    /// Empties every slot.
    void Init(Sprite sprite);
    void AddRightList(Sprite sprite, int dragon);
    /// Takes out the last one of a dragon.
    void MinusRightList(int dragon);
};

}  // namespace game
