#pragma once

#include <array>
#include <map>

#include "core/ui/button_look.h"

namespace game {

class TextDerad;
class TextGold;

/// The shop's groups, each with a title and up to four tabs.
enum class StoreType { PlayerState, WeaponShop, PartyMember, Inventory, Quest, Character };

/// The views that the tabs show.
enum class StoreTypeSv {
    Status,
    Weapon,
    Sheild,
    Helmet,
    Cloak,
    Party,
    Guild,
    Pet,
    SoulStone,
    Relics,
    Quest,
    Player = 13,
    Fairy
};

/// The shop screen, which shows one view at a time.
class Store : public Component {
public:
    static constexpr int kTabCount = 4;

    Ref<Text> mainName;
    std::array<Ref<Button>, kTabCount> topBtnList;
    std::map<StoreTypeSv, Ref<Object>> scrollViewList;
    ButtonLook selectedTabLook;
    ButtonLook unselectedTabLook;
    Ref<TextGold> textGold;
    Ref<TextDerad> textDerad;
    /// Hidden whenever the view changes or the screen closes.
    Ref<Object> dragonEggHatchWindow;
    Ref<Object> dragonEggEvolveWindow;
    Ref<Object> manaStoneExchange;

    Store();

    /// Opens the screen on a StoreType. The tutorial admits only the equipment, and only once it has come to that.
    void SetStore(int inputStore);
    /// The same whatever the tutorial admits: for the tutorial itself.
    void OpenGroup(StoreType group);
    StoreType GetStoreType() const { return mInputStore; }
    /// Selects a tab.
    void SetTopBtnImg(int idx);
    /// To the next group, and to the previous one. These two work during the tutorial too.
    void BeforeStore();
    void AfterStore();
    /// Brings the equipment group back to its first tab.
    void ResetWeaponShop() { SetTopBtnImg(0); }

    /// The two offers of free Derad: for a video, and once for a visit to the partner game.
    void FreeDerad();
    void PellhamFreeDerad();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    /// Shows the present group on its first tab.
    void ApplyGroup();
    void StepGroup(int step);
    void SetScrollView(StoreTypeSv view);
    StoreTypeSv GetSvIdx(int tab) const;
    void HideSubWindows();
    Routine updateUI();

    StoreType mInputStore = StoreType::PlayerState;
};

}  // namespace game
