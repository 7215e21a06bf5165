/*
 * Turns a roll into a pickup by testing which band it falls in, then shows a billboard and credits
 * the hub. Dolls use bands computed from their own chances, the record's levels, relics and party
 * luck; treasures use fixed ones. Both hand over to the same small drop functions, which draw the
 * item once, so that the picture and the payment match.
 */
#include "battle/enemies/drops.h"

#include <algorithm>
#include <array>

#include "battle/fighters/hits.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

/// The rolls below which an item is dropped. Each band begins where the one before ends.
struct Bands {
    float potion;
    float derad;
    float soulStone;
};

constexpr Bands kDollCaps{20, 40, 60};
constexpr Bands kChancePerLevel{0.2f, 0.2f, 0.1f};
constexpr float kRelicChance = 3;
constexpr float kRabbitLuck = 3;

// These are running totals, so the shares are 65, 25, 9.995 and, for a relic, 0.005 per cent.
constexpr float kTreasureDeradBelow = 65;
constexpr float kTreasurePotionBelow = 90;
constexpr float kTreasureSoulStoneBelow = 99.995f;

struct DeradHeap {
    float fromRoll;
    int amount;
    BillBoardName picture;
};

/// Largest first.
constexpr std::array<DeradHeap, 5> kDeradHeaps = {{{98, 50, BillBoardName::stone11},
                                                   {95, 25, BillBoardName::stone10},
                                                   {90, 10, BillBoardName::stone9},
                                                   {80, 5, BillBoardName::stone8},
                                                   {0, 1, BillBoardName::stone7}}};

/// By PotionId.
constexpr std::array kPotionPictures = {BillBoardName::PotionRed, BillBoardName::PotionBlue,
                                        BillBoardName::PotionGreen};

void ShowPickup(BillBoardName name, Vec3 spot) {
    Instantiate(Hub().GetBillBoardObject(name), spot);
}

void DropDerad(const DeradHeap& heap, float roll, Vec3 spot) {
    ShowPickup(heap.picture, spot);
    Hub().AddGoldAndDerad(ItemKind::Derad, heap.amount);
    Log::Info("마석:{}", roll);
}

void DropPotion(float roll, Vec3 spot) {
    // kPotionPictures holds three entries and at() throws beyond them, so the draw must stay
    // within 0 to 2.
    const int potion = Random::Range(0, Record().itemPotionNum);
    ShowPickup(kPotionPictures.at(potion), spot);
    Hub().AddItem(ItemKind::Potion, potion, 1);
    Log::Info("포션:{}", roll);
}

void DropSoulStone(float roll, Vec3 spot) {
    const int stone = Random::Range(0, kSoulStoneCount);
    // Relies on the soul stone pictures following stone1 without a gap, in the order of the
    // stones' ids.
    ShowPickup(static_cast<BillBoardName>(Index(BillBoardName::stone1) + stone), spot);
    Hub().AddItem(ItemKind::SoulStone, stone, 1);
    Log::Info("정령석:{}", roll);
}

void DropRelic(float roll, Vec3 spot) {
    ShowPickup(BillBoardName::relic, spot);
    Hub().AddItem(ItemKind::Relic, Random::Range(0, Record().relicNum), 1);
    Log::Info("유물:{}", roll);
}

const DeradHeap& DrawDeradHeap() {
    // A fresh roll, apart from the one that chose Derad: 96 passes over the heap from 98 and gives
    // 25. The last heap begins at 0, so a roll in range finds one.
    const float roll = RollPercent();
    return *std::find_if(kDeradHeaps.begin(), kDeradHeaps.end(),
                         [roll](const DeradHeap& heap) { return roll >= heap.fromRoll; });
}

Bands DollBands(bool playerBullet) {
    const DataManager& hub = Hub();
    const float luck = playerBullet && (hub.partyLuckyGuy || hub.guildLuckyGuy) ? kRabbitLuck : 1;
    const auto chance = [luck](float base, int level, float perLevel, int relic) {
        // A base of 5, level 10 at 0.2 and the relic make 10; luck makes that 30.
        return (base + static_cast<float>(level) * perLevel + (HasRelic(relic) ? kRelicChance : 0)) * luck;
    };
    const TrainningDollData::Attribute& doll = hub.selectTrainningDoll;
    const float potion = chance(doll.potionPer, Record().addPotionPercent, kChancePerLevel.potion, RelicId::Mortar);
    const float derad = chance(doll.deradPer, Record().addDeradPercent, kChancePerLevel.derad, RelicId::Pick);
    const float stone = chance(doll.soulStonePer, Record().addSoulPercent, kChancePerLevel.soulStone, RelicId::Lantern);

    // A band jumps to its cap as soon as its start and its end add up to that.
    const auto capped = [](float start, float end, float cap) { return start + end >= cap ? cap : end; };
    // With potion 10 and derad 12 the ends are 10 and 22. With 15 and 11 the second end is 26, and
    // as 15 + 26 reaches 40, it becomes 40.
    const float potionEnd = std::min(potion, kDollCaps.potion);
    const float deradEnd = capped(potionEnd, potion + derad, kDollCaps.derad);
    return {potionEnd, deradEnd, capped(deradEnd, potion + derad + stone, kDollCaps.soulStone)};
}

}  // namespace

int BoostOf(bool playerBullet) {
    const DataManager& hub = Hub();
    return playerBullet ? TwiceIf(hub.useBluePotion) * TwiceIf(hub.partyInni || hub.guildInni) : 1;
}

void DropFromDoll(float roll, bool playerBullet, bool critical, Vec3 spot) {
    const DataManager& hub = Hub();
    const Bands bands = DollBands(playerBullet);
    const bool potionRuns = hub.useRedPotion || hub.useBluePotion || hub.useGreenPotion;
    // While a potion runs, a roll in the potion band matches none of the bands below either, and
    // so ends as gold.
    if (roll < bands.potion && !potionRuns) return DropPotion(roll, spot);
    if (roll >= bands.potion && roll < bands.derad) return DropDerad(kDeradHeaps.back(), roll, spot);
    if (roll >= bands.derad && roll < bands.soulStone) return DropSoulStone(roll, spot);

    // The factors multiply: a critical own shot with the blue potion, the bard and GoldChance
    // brings 2 * 4 * 2 = 16 times the gold.
    const int factor = TwiceIf(critical) * BoostOf(playerBullet) * TwiceIf(playerBullet && hub.GoldChance);
    DropGold(SaturatingMultiply(hub.GetGoldAmount(), factor), spot);
}

void DropFromTreasure(float roll, Vec3 spot) {
    if (roll < kTreasureDeradBelow) return DropDerad(DrawDeradHeap(), roll, spot);
    if (roll < kTreasurePotionBelow) return DropPotion(roll, spot);
    if (roll < kTreasureSoulStoneBelow) return DropSoulStone(roll, spot);
    DropRelic(roll, spot);
}

void DropGold(std::int64_t gold, Vec3 spot) {
    ShowNumber(BillBoardName::gold, gold, spot);
    Hub().AddGoldAndDerad(ItemKind::Gold, gold);
}

Object& ShowNumber(BillBoardName name, std::int64_t number, Vec3 spot) {
    Object& billboard = Instantiate(Hub().GetBillBoardObject(name), spot);
    billboard.FindInChildren<Text>()->Set(AddingCommaToNumber(number));
    // Handed back so that a caller can scale it or give it a parent.
    return billboard;
}

}  // namespace game
