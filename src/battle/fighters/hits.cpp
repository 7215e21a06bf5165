/*
 * Tells by tag whom an attack may hit, lands the blow, and works out the bonuses of gold and
 * damage. An attacker asks IsFoeOf about what it touched, then calls Strike, then ShowBlow with a
 * height of its own choosing. Nothing is kept between calls: upgrades and relics are looked up
 * each time.
 */
#include "battle/fighters/hits.h"

#include <algorithm>
#include <array>

#include "battle/fighters/fsm_base.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr std::int64_t kGoldPerCoinLevel = 50;
constexpr std::int64_t kPurseGold = 50;
constexpr float kWhetstoneShare = 0.03f;
/// How far into its target a blow's spark lies.
constexpr float kBlowDepth = 0.25f;

constexpr std::array<std::string_view, 7> kEnemyTags = {Tag::Monster, Tag::StaticMonster, Tag::SubBoss, Tag::MainBoss,
                                                        Tag::Dragon1, Tag::Dragon2,       Tag::Dragon3};

}  // namespace

bool IsHeroTag(std::string_view tag) {
    return tag == Tag::Player || tag == Tag::PlayerAI;
}

bool IsEnemyTag(std::string_view tag) {
    return std::find(kEnemyTags.begin(), kEnemyTags.end(), tag) != kEnemyTags.end();
}

bool IsFoeOf(bool playerOwnership, std::string_view tag) {
    return IsEnemyTag(tag) || tag == (playerOwnership ? Tag::PlayerAI : Tag::Player);
}

void Strike(const Object& target, float power, bool trueDmg, bool yShake) {
    const Ref<FSMBase> fighter = target.Find<FSMBase>();
    if (!fighter) return;
    if (trueDmg) {
        // The type of the third argument picks the overload. Without the conversion, a flat 250
        // would be taken as 250 full hits.
        fighter->Damage(false, false, ToInt64(power), yShake);
    } else {
        fighter->Damage(false, false, power, yShake);
    }
}

void ShowBlow(const Object& attacker, const Object& target, float y) {
    Instantiate(Hub().GetParticleObject(EffectName::damage),
                Vec3(target.Position().x + kBlowDepth * attacker.Right().x, y, 0));
}

std::int64_t TapGold() {
    // With addCoin at 3 and the purse, a tap brings 50 * 3 + 50 = 200.
    return kGoldPerCoinLevel * Record().addCoin + (HasRelic(RelicId::Purse) ? kPurseGold : 0);
}

std::int64_t WhetstoneBonus(std::int64_t damage) {
    return HasRelic(RelicId::Whetstone) ? Scaled(damage, kWhetstoneShare) : 0;
}

}  // namespace game
