/*
 * Keeps both sides of the evolve choice: source slots count what is still free, and chosen slots
 * stay packed without gaps. The record is only read here.
 */
#include "shops/dragons/dragon_slots.h"

#include "core/hub/data_manager.h"

namespace game {

void RightDragonInfo::Set(Sprite sprite, int dragon) {
    type = dragon;
    iamgae->sprite = std::move(sprite);
}

void LeftDragonInfo::Init(Sprite sprite, int dragon) {
    Set(std::move(sprite), dragon);
    calNum = 0;
    SetDragonNumText();
}

void LeftDragonInfo::SetDragonNumText() const {
    text->Set(type == PetId::None ? "" : std::to_string(GetSumDraonNum()));
}

// Needs a dragon in the slot, since type is the index. With 7 owned and 3 chosen it gives 4.
int LeftDragonInfo::GetSumDraonNum() const {
    return Record().dragonList.at(type) - calNum;
}

void RightDragonListInfo::Init(Sprite sprite) {
    initSprite = std::move(sprite);
    curSelectNum = 0;
    for (RightDragonInfo& slot : rightDragonInfoList) slot.Set(initSprite, PetId::None);
}

void RightDragonListInfo::AddRightList(Sprite sprite, int dragon) {
    if (!IsFull()) rightDragonInfoList.at(curSelectNum++).Set(std::move(sprite), dragon);
}

void RightDragonListInfo::MinusRightList(int dragon) {
    auto& slots = rightDragonInfoList;
    int gap = curSelectNum - 1;
    while (gap >= 0 && slots.at(gap).type != dragon) --gap;
    if (gap < 0) return;

    --curSelectNum;
    // Closes the gap: taking slot 2 out of five filled slots moves 3 and 4 down by one, and slot 4
    // is then emptied.
    for (; gap < curSelectNum; ++gap) slots.at(gap).Set(slots.at(gap + 1).iamgae->sprite, slots.at(gap + 1).type);
    slots.at(curSelectNum).Set(initSprite, PetId::None);
}

}  // namespace game
