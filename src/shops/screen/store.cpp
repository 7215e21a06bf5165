/*
 * Runs the shop screen: a group is chosen, its title and tabs are set, and the chosen tab shows
 * one scroll view while the others are hidden. SetStore, OpenGroup and the stepping buttons all
 * end in ApplyGroup, which reads the tabs from one table and selects the first. While the screen
 * is shown, a routine refreshes the two counters, and the hub's shopWindow flag tells the rest of
 * the game that the shop is open.
 */
#include "shops/screen/store.h"

#include "core/flavour.h"
#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"
#include "services/adverts/admob_manager.h"
#include "services/adverts/video_ads_manager.h"
#include "shops/rows/shop_order.h"
#include "shops/widgets/record_texts.h"
#include "texts/shop.h"

namespace game {
namespace {

constexpr int kGroupCount = 6;
constexpr float kCounterSeconds = 0.5f;

struct Tab {
    StoreTypeSv view;
    int label = 0;
};

/// A group of one view shows no tab for it.
const std::vector<Tab>& TabsOf(StoreType group) {
    using View = StoreTypeSv;
    // Indexed by StoreType, so the entries must keep the order of that enum. No group may have
    // more than kTabCount tabs, as there are no buttons for more. The label of a lone view stays 0
    // and is not read.
    static const std::array<std::vector<Tab>, kGroupCount> kTabs{{
        {{View::Status}},
        {{View::Weapon, TextId::TabWeapons},
         {View::Sheild, TextId::TabSheilds},
         {View::Helmet, TextId::TabHelmets},
         {View::Cloak, TextId::TabCloaks}},
        {{View::Party, TextId::TabParty}, {View::Guild, TextId::TabGuild}, {View::Pet, TextId::TabPets}},
        {{View::SoulStone, TextId::TabSoulStones}, {View::Relics, TextId::TabRelics}},
        {{View::Quest}},
        {{View::Player, TextId::TabBodies}, {View::Fairy, TextId::TabFairies}},
    }};
    return kTabs.at(Index(group));
}

bool TutorialAdmits(int group) {
    // With the tutorial view at 1 every group is admitted, unknown numbers included, which
    // SetStore then turns into PlayerState.
    if (Record().tutorialView == 1) return true;
    return group == Index(StoreType::WeaponShop) && Record().tutorialViewCount >= TutorialStep::PointAtShop;
}

bool HidesBanner() {
    // The manager is tested too, so the callers may use it without a check of their own.
    return IsApple(Hub().storeType) && Hub().admobManager;
}

}  // namespace

Store::Store() {
    activationOrder = ShopOrder::Screen;
}

void Store::SetStore(int inputStore) {
    if (!TutorialAdmits(inputStore)) return;
    const bool known = inputStore >= 0 && inputStore < kGroupCount;
    OpenGroup(known ? static_cast<StoreType>(inputStore) : StoreType::PlayerState);
}

void Store::OpenGroup(StoreType group) {
    mInputStore = group;
    ApplyGroup();
    object().Show();
}

void Store::SetTopBtnImg(int idx) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // An index outside the four buttons leaves them all unselected, while GetSvIdx falls back
        // to the first view.
        ChangeBtnImg(*topBtnList.at(tab), tab == idx ? selectedTabLook : unselectedTabLook);
    }
    SetScrollView(GetSvIdx(idx));
}

void Store::BeforeStore() {
    StepGroup(1);
}

void Store::AfterStore() {
    StepGroup(-1);
}

void Store::FreeDerad() {
    Hub().videoAdsManager->FreeDerad();
}

void Store::PellhamFreeDerad() {
    Hub().videoAdsManager->PellhamFreeDerad();
}

void Store::OnCreate() {
    // Runs even if the screen is hidden straight afterwards, so that title, tabs and view already
    // agree when it is first opened.
    ApplyGroup();
    if (Hub().player) object().Hide();
}

void Store::OnShow() {
    if (HidesBanner()) Hub().admobManager->HideBannerAds();
    Start(updateUI());
    PlaySound(SoundName::btnClick);
    Hub().shopWindow = true;
}

void Store::OnHide() {
    if (HidesBanner()) Hub().admobManager->ShowBannerAds();
    Hub().shopWindow = false;
    // These windows would otherwise still be open at the next visit.
    HideSubWindows();
}

void Store::ApplyGroup() {
    mainName->Set(Word(TextId::ShopTitleFirst + Index(mInputStore)));
    const std::vector<Tab>& tabs = TabsOf(mInputStore);
    for (std::size_t slot = 0; slot < topBtnList.size(); ++slot) {
        Object& button = topBtnList[slot]->object();
        // A group of three tabs switches on slots 0 to 2 and hides slot 3; a group of one hides
        // all four.
        button.SetActive(tabs.size() > 1 && slot < tabs.size());
        // Only an active button has an entry in the list, so tabs[slot] stays within its range.
        if (button.IsActive()) button.FindInChildren<Text>()->Set(Word(tabs[slot].label));
    }
    SetTopBtnImg(0);
}

void Store::StepGroup(int step) {
    // Adding the count keeps the remainder from going negative: from 0 a step back gives (0 - 1 +
    // 6) % 6 = 5, and from 5 a step on gives 12 % 6 = 0.
    mInputStore = static_cast<StoreType>((Index(mInputStore) + step + kGroupCount) % kGroupCount);
    ApplyGroup();
}

void Store::SetScrollView(StoreTypeSv view) {
    HideSubWindows();
    // The chosen view too, so that it loads its rows again.
    for (const auto& entry : scrollViewList) entry.second->Hide();
    scrollViewList.at(view)->Show();
}

StoreTypeSv Store::GetSvIdx(int tab) const {
    const std::vector<Tab>& tabs = TabsOf(mInputStore);
    // In a group of two tabs, 1 gives the second view, while 2 or -1 gives the first.
    return tabs[tab >= 0 && tab < static_cast<int>(tabs.size()) ? tab : 0].view;
}

void Store::HideSubWindows() {
    for (const Ref<Object>& window : {dragonEggHatchWindow, dragonEggEvolveWindow, manaStoneExchange}) {
        if (window) window->Hide();
    }
}

Routine Store::updateUI() {
    while (true) {
        // The wait comes first, so a change made elsewhere can take half a second to appear; rows
        // that call LoadCounters show it at once.
        co_await Seconds(kCounterSeconds);
        textGold->Load();
        textDerad->Load();
    }
}

}  // namespace game
