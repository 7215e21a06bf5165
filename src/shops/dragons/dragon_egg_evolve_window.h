#pragma once

#include "core/ui/button_look.h"
#include "shops/dragons/dragon_egg_hatch_window.h"
#include "shops/dragons/dragon_slots.h"

namespace game {

/// Lets the player choose ten dragons of one tier, which become one of the next.
class DragonEggEvolveWindow : public Component {
public:
    Ref<DragonEggHatchWindow> dragonEggHatchWindow;
    /// Says that fewer than ten are chosen.
    Ref<Object> cautionLackDragon;
    /// The tabs of the first tier and of the second.
    Ref<Button> EvolutionaryDragonBtn;
    Ref<Button> LegendaryDragonBtn;
    ButtonLook selectedTabLook;
    ButtonLook unselectedTabLook;
    /// The pictures of empty slots.
    Sprite nonSpriteLeft;
    Sprite nonSpriteRight;
    /// By PetId.
    std::vector<Sprite> dragonBagicImgList;
    std::vector<Colour> dragonTileList;
    /// Behind an empty source slot.
    Colour nonTileLeft;
    std::vector<LeftDragonInfo> leftDragonInfoList;
    RightDragonListInfo rightDragonListInfo;

    /// Selects the tier to choose from, and forgets what was chosen.
    void SelectTopType(int num);
    /// Each takes a slot of `leftDragonInfoList`.
    void PlusDragon(int value);
    void MinusDragon(int value);
    /// Evolves.
    void ButtonDown();

private:
    void OnShow() override { SelectTopType(0); }
    void ReLoad();
    void SetTopButton() const;
    void HacthDragon(HacthType hacthType);

    int mTopBtnSelectNum = 0;
};

}  // namespace game
