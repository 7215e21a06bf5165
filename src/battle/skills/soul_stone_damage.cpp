/*
 * Applies one of three effects, chosen by skillType, to the enemies that touch its box. The box is
 * switched off on creation and on again by OnCollider once onColliderTime has passed, so contacts
 * count only from then on.
 */
#include "battle/skills/soul_stone_damage.h"

#include "battle/enemies/enemy_object.h"
#include "battle/fighters/hits.h"
#include "core/hub/data_manager.h"
#include "engine/contacts/trigger.h"

namespace game {
namespace {

/// More than any ordinary monster has.
constexpr std::int64_t kKillingDamage = 99'999'999'999'999'999;
constexpr float kMainBossShare = 0.25f;
constexpr float kLesserBossShare = 0.5f;

}  // namespace

void SoulStoneDamage::OnCreate() {
    object().Find<BoxTrigger>()->SetEnabled(false);
    After(onColliderTime, &SoulStoneDamage::OnCollider);
}

void SoulStoneDamage::OnCollider() {
    object().Find<BoxTrigger>()->SetEnabled(true);
}

void SoulStoneDamage::OnContact(Object& other) {
    if (!IsEnemyTag(other.tag()) || other.tag() == Tag::StaticMonster) return;
    // Whatever carries an enemy tag must also have an EnemyObject, because the result is used
    // without a test.
    EnemyObject& enemy = *other.Find<EnemyObject>();
    switch (skillType) {
        case SkillType::Damage: return Hurt(enemy);
        case SkillType::Stop: return enemy.StopObject(stopTime);
        case SkillType::BlowAway: return enemy.Blow();
    }
}

void SoulStoneDamage::Hurt(EnemyObject& enemy) const {
    const std::string& tag = enemy.object().tag();
    if (tag == Tag::Monster) {
        enemy.Damage(false, false, kKillingDamage, false);
    } else {
        // Every enemy tag except Monster and StaticMonster ends up here: the main boss takes 0.25,
        // the others 0.5.
        enemy.DamageBoss(false, false, tag == Tag::MainBoss ? kMainBossShare : kLesserBossShare);
    }
    ShowBlow(object(), enemy.object(), object().Position().y);
}

}  // namespace game
