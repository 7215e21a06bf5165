#include <algorithm>
#include <utility>

#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"
#include "core/hub/prize.h"

namespace game {
namespace {

/// Where an item is counted, and how many fit.
struct Stock {
    int* count = nullptr;
    int limit = kStackLimit;
};

std::int64_t* CurrencyOf(PlayerFields& record, ItemKind kind) {
    if (kind == ItemKind::Gold) return &record.gold;
    return kind == ItemKind::Derad ? &record.derad : nullptr;
}

Stock StockOf(PlayerFields& record, ItemKind kind, int idx) {
    switch (kind) {
        case ItemKind::Potion: return {&record.itemPotionList.at(idx)};
        case ItemKind::SoulStone: return {&record.itemSoulStoneList.at(idx)};
        case ItemKind::SkillSoulStone: return {&record.itemSkillSoulStoneList.at(idx)};
        case ItemKind::DragonEgg: return {&record.dragonEggNum};
        case ItemKind::Dragon: return {&record.dragonList.at(idx), kDragonLimit};
        default: return {};
    }
}

/// Does nothing for a kind that is counted rather than owned.
void MarkOwned(PlayerFields& record, ItemKind kind, int idx) {
    switch (kind) {
        case ItemKind::Helmet: record.itemHelmetList.at(idx) = 1; break;
        case ItemKind::Cloak: record.itemCloakList.at(idx) = 1; break;
        case ItemKind::Weapon: record.itemWeaponList.at(idx) = 1; break;
        case ItemKind::Sheild: record.itemSheildList.at(idx) = 1; break;
        case ItemKind::Relic: record.relicList.at(idx) = 1; break;
        default: break;
    }
}

void SetIfItFits(const Stock& stock, std::int64_t count) {
    if (count > stock.limit) return;
    *stock.count = static_cast<int>(std::max<std::int64_t>(count, std::numeric_limits<int>::min()));
}

void AddCurrency(std::int64_t& amount, std::int64_t num) {
    amount = std::clamp<std::int64_t>(SaturatingAdd(amount, num), 0, kCurrencyCap);
}

void Earn(PlayerFields& record, ItemKind kind, std::int64_t num) {
    std::int64_t* currency = CurrencyOf(record, kind);
    if (!currency) return;
    AddCurrency(*currency, num);
    AddCurrency(kind == ItemKind::Gold ? record.accGold : record.accDerad, num);
}

template <class Amount>
void SpendIfHeld(Amount& held, int num) {
    if (held >= num) held = SaturatingSubtract(held, num);
}

}  // namespace

void DataManager::AddGoldAndDerad(ItemKind kind, std::int64_t num) {
    Earn(savePlayerData, kind, num);
    BattleCalls::RefreshDisplays();
}

void DataManager::AddItem(ItemKind kind, int idx, int num) {
    const Stock stock = StockOf(savePlayerData, kind, idx);
    if (stock.count) SetIfItFits(stock, std::int64_t{*stock.count} + num);
    MarkOwned(savePlayerData, kind, idx);
    BattleCalls::RefreshDisplays();
}

void DataManager::SetItem(ItemKind kind, int idx, std::int64_t num) {
    std::int64_t* currency = CurrencyOf(savePlayerData, kind);
    if (currency && num <= kCurrencyCap) *currency = num;
    const Stock stock = StockOf(savePlayerData, kind, idx);
    if (stock.count) SetIfItFits(stock, num);
    MarkOwned(savePlayerData, kind, idx);
    BattleCalls::RefreshDisplays();
}

void DataManager::UseItem(ItemKind kind, int idx, int num) {
    if (std::int64_t* currency = CurrencyOf(savePlayerData, kind)) {
        SpendIfHeld(*currency, num);
    } else if (kind == ItemKind::Potion || kind == ItemKind::SoulStone) {
        SpendIfHeld(*StockOf(savePlayerData, kind, idx).count, num);
    }
}

void PromisePrize(const Prize& prize) {
    Record().owed = [prize](PlayerFields& record) {
        Increase(record.exp, prize.exp);
        Earn(record, ItemKind::Gold, prize.gold);
        Earn(record, ItemKind::Derad, prize.derad);
        SetIfItFits(StockOf(record, ItemKind::DragonEgg, 0), SaturatingAdd(prize.eggs, record.dragonEggNum));
        for (const int dragon : prize.dragons) {
            SetIfItFits(StockOf(record, ItemKind::Dragon, dragon), std::int64_t{record.dragonList.at(dragon)} + 1);
        }
        if (prize.takeBackGear) TakeBackWeaponsAndShields(record);
    };
}

bool PayPromisedPrize() {
    const auto pay = std::exchange(Record().owed, nullptr);
    if (!pay) return false;
    pay(Record());
    BattleCalls::RefreshDisplays();
    return true;
}

}  // namespace game
