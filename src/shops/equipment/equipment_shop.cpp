#include "shops/equipment/equipment_shop.h"

#include <algorithm>

#include "core/hub/data_manager.h"
#include "core/tutorial_steps.h"
#include "shops/equipment/equipment_store_btn.h"

namespace game {
namespace {

/// The two long shops, which take gold, show only so many rows from the best piece bought.
constexpr int kRowsAhead = 20;
constexpr int kFirstRowScrolledTo = 2;
/// With so many rows after it, the best piece can stand first on any screen.
constexpr int kRowsInSight = 5;

}  // namespace

bool EquipmentShop::CheckBuyAvailableItem() const {
    const int next = Highest() + 1;
    return next < RowCount() && list[next]->CheckBuyAvailableItem();
}

void EquipmentShop::OnCreate() {
    TabContainer::OnCreate();
    const int next = Highest() + 1;
    for (int i = 0; i < RowCount(); ++i) {
        Object& row = list[i]->object();
        // The next piece is loaded too, also when it is the table's last, so that the badge knows its price.
        row.Find<EquipmentStoreBtn>()->Init(i <= next, i);
        row.Hide();
    }
}

void EquipmentShop::OnHide() {
    loadingImg->Hide();
    for (const Ref<StoreButton>& row : list) row->object().Hide();
}

Routine EquipmentShop::SetShop() {
    scrollRect->inertia = false;
    loadingImg->Show();
    curtain->SetActive(OpensAtHighest());
    curtainGauge->SetFill(0);
    const int count = ShownRowCount();
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
        list[i]->object().Show();
        if (OpensAtHighest()) ScrollToHighest(i);
    }
    loadingImg->Hide();
    scrollRect->inertia = true;
}

int EquipmentShop::Highest() const {
    return Record().*mKind.highest;
}

int EquipmentShop::ShownRowCount() const {
    return mKind.currency == PayMent::Coin ? std::min(Highest() + kRowsAhead, RowCount()) : RowCount();
}

bool EquipmentShop::OpensAtHighest() const {
    // While the tutorial points at the first rows, they must stay where they are.
    return Record().tutorialViewCount >= TutorialStep::HireMagician && Highest() >= kFirstRowScrolledTo;
}

void EquipmentShop::ScrollToHighest(int lastShown) const {
    scrollRect->ScrollToStart(list[std::min(Highest(), lastShown)]->object());
    const int lastInSight = std::min(Highest() + kRowsInSight, RowCount() - 1);
    curtainGauge->SetFill(static_cast<float>(lastShown) / static_cast<float>(lastInSight));
    if (lastShown >= lastInSight) curtain->Hide();
}

}  // namespace game
