/*
 * Works out damage, gold and hit points from the best gear bought, not from the pieces being worn.
 * BestGear reads one column from the four rows that the buyHeight fields name, and the sums of
 * Gear add the results without overflowing. The hub's methods then put the pet's and the body's
 * bonuses on top. Nothing is cached, so a change to the record counts from the next call.
 */
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kChampionDamage = 3;
constexpr int kChampionGold = 3;
constexpr int kMerchantGold = 2;

/// One number from each of the best pieces bought.
struct Gear {
    std::int64_t weapon;
    std::int64_t sheild;
    std::int64_t helmet;
    std::int64_t cloak;

    std::int64_t WithHelmet() const { return SaturatingAdd(SaturatingAdd(weapon, sheild), helmet); }
    std::int64_t WithCloak() const { return SaturatingAdd(SaturatingAdd(weapon, sheild), cloak); }
    std::int64_t Total() const { return SaturatingAdd(WithCloak(), helmet); }
};

// The column is a generic lambda because the four rows have different types. Each buyHeight field
// must name an existing row, since the lookups are dereferenced unchecked.
template <class Column>
Gear BestGear(const DataManager& hub, Column column) {
    const PlayerFields& record = hub.savePlayerData;
    return {column(*hub.GetWeaponData(record.buyHeightWeapon)), column(*hub.GetSheildData(record.buyHeightSheild)),
            column(*hub.GetHelmetData(record.buyHeightHelmet)), column(*hub.GetCloakData(record.buyHeightCloak))};
}

Gear Power(const DataManager& hub) {
    return BestGear(hub, [](const auto& row) { return row.power; });
}

Gear Coin(const DataManager& hub) {
    return BestGear(hub, [](const auto& row) { return row.getCoin; });
}

float PetDamageShare(int pet) {
    switch (pet) {
        case PetId::EmberWhelp: return 0.05f;
        case PetId::EmberDrake: return 0.5f;
        case PetId::EmberElder: return 1.5f;
        default: return 0;
    }
}

int PetGold(int pet) {
    switch (pet) {
        case PetId::GoldenWhelp: return 50;
        case PetId::GoldenDrake: return 500;
        case PetId::GoldenElder: return 5000;
        default: return 0;
    }
}

}  // namespace

std::int64_t DataManager::GetDamageAmount() const {
    const std::int64_t power = GetAIDamageAmount();
    std::int64_t damage = SaturatingAdd(power, Scaled(power, PetDamageShare(savePlayerData.petDragonNum)));
    // Both bonuses are shares of the bare power and do not compound: 1000 power with EmberDrake
    // and the Champion body gives 1000 + 500 + 3000 = 4500.
    if (savePlayerData.mountBody == BodyId::Champion) Increase(damage, Scaled(power, kChampionDamage));
    return damage;
}

std::int64_t DataManager::GetAIDamageAmount() const {
    return Power(*this).Total();
}

std::int64_t DataManager::GetGoldAmount() const {
    const int body = savePlayerData.mountBody;
    const bool merchant = body == BodyId::Merchant || (charactorChange && charactorChangeType == BodyId::Merchant);
    // A Champion changed into a Merchant gets both factors, 3 * 2 = 6. The pet's gold is flat and
    // stays outside them: 100 coins with GoldenDrake come to 600 + 500 = 1100.
    const int factor = (body == BodyId::Champion ? kChampionGold : 1) * (merchant ? kMerchantGold : 1);
    return SaturatingAdd(SaturatingMultiply(Coin(*this).Total(), factor), PetGold(savePlayerData.petDragonNum));
}

std::int64_t DataManager::GetMonsterHPAmount() const {
    const Gear power = Power(*this);
    // The upper bound is exclusive, so this draws 0 or 1, and two calls on the same record can
    // differ.
    return Random::Range(0, 2) == 1 ? power.WithHelmet() : power.WithCloak();
}

std::int64_t DataManager::GetWallHPAmount() const {
    const Gear power = Power(*this);
    // Compares row numbers, not power; a tie takes the helmet.
    return savePlayerData.buyHeightHelmet < savePlayerData.buyHeightCloak ? power.WithCloak() : power.WithHelmet();
}

std::int64_t DataManager::GetGuildUpgradePower(int idx) const {
    return Scaled(GetGuildInfoData(idx)->level, GetGuildUpgradeData(idx)->power);
}

}  // namespace game
