#pragma once

#include "core/prelude.h"

namespace game {

class EnemyObject;

enum class SkillType { Damage, Stop, BlowAway };

/// Makes the box trigger of its object a skill's zone, which acts once on each walking enemy that enters it.
class SoulStoneDamage : public Component {
public:
    SkillType skillType = SkillType::Damage;
    /// It is harmless for this long.
    float onColliderTime = 0;
    float stopTime = 0;

    void OnCollider();

private:
    void OnCreate() override;
    void OnContact(Object& other) override;
    void Hurt(EnemyObject& enemy) const;
};

}  // namespace game
