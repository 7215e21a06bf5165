#include <algorithm>
#include <tuple>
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

/// Adds as many as there is room for, and none of a negative number.
int Fill(const Stock& stock, std::int64_t num) {
    const auto added = static_cast<int>(std::clamp<std::int64_t>(num, 0, std::max(stock.limit - *stock.count, 0)));
    *stock.count += added;
    return added;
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

/// What was spent comes back; it does not count as earned.
void GiveBack(PlayerFields& record, const Prize& cost) {
    AddCurrency(record.gold, cost.gold);
    AddCurrency(record.derad, cost.derad);
    Fill(StockOf(record, ItemKind::DragonEgg, 0), cost.eggs);
    for (const int dragon : cost.dragons) {
        SetIfItFits(StockOf(record, ItemKind::Dragon, dragon), std::int64_t{record.dragonList.at(dragon)} + 1);
    }
}

/// Adds the dragon, or gives back what it cost if its kind is full. False in that case.
bool PayDragon(PlayerFields& record, int dragon, const Prize& cost) {
    int& count = record.dragonList.at(dragon);
    if (count >= kDragonLimit) {
        GiveBack(record, cost);
        return false;
    }
    ++count;
    return true;
}

/// What a prize can add to. Experience is worth nothing once no level is left to gain.
auto HoldingsOf(const PlayerFields& record) {
    return std::make_tuple(record.level < kMaxLevel ? record.exp : 0, record.gold, record.derad, record.dragonEggNum,
                           std::cref(record.dragonList));
}

/// Pays a prize, and returns what it added: the experience while a level is left to gain, the gold and Derad below
/// their cap, the eggs that fitted, and PetId::None for each dragon whose kind was full.
Prize Pay(PlayerFields& record, const Prize& prize, const Prize& dragonCost) {
    Prize paid = prize;
    const std::int64_t exp = record.exp;
    const std::int64_t gold = record.gold;
    const std::int64_t derad = record.derad;
    Increase(record.exp, prize.exp);
    Earn(record, ItemKind::Gold, prize.gold);
    Earn(record, ItemKind::Derad, prize.derad);
    paid.exp = record.level < kMaxLevel ? record.exp - exp : 0;
    paid.gold = record.gold - gold;
    paid.derad = record.derad - derad;
    paid.eggs = Fill(StockOf(record, ItemKind::DragonEgg, 0), prize.eggs);
    for (int& dragon : paid.dragons) {
        if (!PayDragon(record, dragon, dragonCost)) dragon = PetId::None;
    }
    if (prize.takeBackGear) TakeBackWeaponsAndShields(record);
    return paid;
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

int DataManager::FillItem(ItemKind kind, int idx, int num) {
    const Stock stock = StockOf(savePlayerData, kind, idx);
    const int added = stock.count ? Fill(stock, num) : 0;
    BattleCalls::RefreshDisplays();
    return added;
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

Prize PromisePrize(const Prize& prize, const Prize& dragonCost) {
    Record().owed = [prize, dragonCost](PlayerFields& record) { Pay(record, prize, dragonCost); };
    // What it would pay now, found by paying a copy.
    PlayerFields preview = Record();
    return Pay(preview, prize, dragonCost);
}

Prize GainOf(const Prize& prize) {
    PlayerFields preview = Record();
    return Pay(preview, prize, {});
}

Prize PayPrize(const Prize& prize) {
    const Prize paid = Pay(Record(), prize, {});
    BattleCalls::RefreshDisplays();
    return paid;
}

bool PaysMoreThan(const Prize& larger, const Prize& prize) {
    PlayerFields withLarger = Record();
    PlayerFields withPrize = Record();
    Pay(withLarger, larger, {});
    Pay(withPrize, prize, {});
    return HoldingsOf(withLarger) != HoldingsOf(withPrize);
}

bool PayPromisedPrize() {
    const auto pay = std::exchange(Record().owed, nullptr);
    if (!pay) return false;
    pay(Record());
    BattleCalls::RefreshDisplays();
    return true;
}

}  // namespace game
