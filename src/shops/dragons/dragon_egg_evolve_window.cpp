/*
 * Moves dragons of the selected tier from source slots to ten chosen slots, and trades a full
 * choice for an opening in the hatch window. Choosing changes only the counts in the slots; the
 * record changes when the opening starts. Every tab selection reloads both sides, so a choice
 * never mixes tiers.
 */
#include "shops/dragons/dragon_egg_evolve_window.h"

#include "core/hub/data_manager.h"
#include "shops/dragons/dragons.h"

namespace game {

void DragonEggEvolveWindow::SelectTopType(int num) {
    PlaySound(SoundName::btnClick);
    mTopBtnSelectNum = num;
    ReLoad();
}

void DragonEggEvolveWindow::PlusDragon(int value) {
    LeftDragonInfo& source = leftDragonInfoList.at(value);
    // The type is tested first because GetSumDraonNum uses it as an index into dragonList.
    if (source.type == PetId::None || source.GetSumDraonNum() <= 0 || rightDragonListInfo.IsFull()) return;
    ++source.calNum;
    source.SetDragonNumText();
    rightDragonListInfo.AddRightList(dragonBagicImgList.at(source.type), source.type);
    PlaySound(SoundName::btnClick);
}

void DragonEggEvolveWindow::MinusDragon(int value) {
    LeftDragonInfo& source = leftDragonInfoList.at(value);
    // Init leaves calNum at 0, so this also turns away empty slots.
    if (source.calNum == 0) return;
    --source.calNum;
    source.SetDragonNumText();
    rightDragonListInfo.MinusRightList(source.type);
    PlaySound(SoundName::btnClick);
}

void DragonEggEvolveWindow::ButtonDown() {
    if (!rightDragonListInfo.IsFull()) return cautionLackDragon->Show();
    // The value passed is one tier above the tab: tab 0 asks for tier 1, tab 1 for tier 2.
    if (mTopBtnSelectNum == 0) HacthDragon(HacthType::B_Rank_Dragon);
    if (mTopBtnSelectNum == 1) HacthDragon(HacthType::A_Rank_Dragon);
}

void DragonEggEvolveWindow::ReLoad() {
    SetTopButton();
    int dragon = FirstDragonOf(mTopBtnSelectNum);
    const int end = dragon + kDragonKinds;
    // The cursor carries over from slot to slot, which packs the owned kinds to the front. On tab
    // 1 it runs from 4 to 7; with only 5 and 7 owned, two slots fill and the rest are emptied.
    for (LeftDragonInfo& source : leftDragonInfoList) {
        while (dragon < end && Record().dragonList.at(dragon) < 1) ++dragon;
        if (dragon < end) {
            source.Init(dragonBagicImgList.at(dragon), dragon);
            source.tile->colour = dragonTileList.at(dragon);
            ++dragon;
        } else {
            source.Init(nonSpriteLeft, PetId::None);
            source.tile->colour = nonTileLeft;
        }
    }
    rightDragonListInfo.Init(nonSpriteRight);
}

void DragonEggEvolveWindow::SetTopButton() const {
    ChangeBtnImg(*EvolutionaryDragonBtn, mTopBtnSelectNum == 0 ? selectedTabLook : unselectedTabLook);
    ChangeBtnImg(*LegendaryDragonBtn, mTopBtnSelectNum == 1 ? selectedTabLook : unselectedTabLook);
}

void DragonEggEvolveWindow::HacthDragon(HacthType hacthType) {
    Prize cost;
    for (const RightDragonInfo& chosen : rightDragonListInfo.rightDragonInfoList) {
        Hub().AddItem(ItemKind::Dragon, chosen.type, -1);
        cost.dragons.push_back(chosen.type);
    }
    // Reloading clears the chosen types, so the cost must be gathered before it.
    ReLoad();
    // The opening takes this window's place.
    object().Hide();
    dragonEggHatchWindow->object().Show();
    // Comes after Show, because OnShow writes the egg texts and this puts the evolution's over
    // them.
    dragonEggHatchWindow->HacthDragon(hacthType, cost);
}

}  // namespace game
