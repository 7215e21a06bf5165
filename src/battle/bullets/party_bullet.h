#pragma once

#include "core/prelude.h"

namespace engine {
class CircleTrigger;
}

namespace game {

/// A shot of an ally or a pet. It flies straight along its own x axis, through whatever it hits.
/// The shooter sets its side, its power and its kind right after making it.
class PartyBullet : public Component {
public:
    float speed = 10;
    bool playerOwnership = true;
    /// A share of a full hit, or with `trueDmg` a flat amount.
    float powerPer = 1;
    bool trueDmg = false;
    /// Both kinds end on a hero or a standing target; Rambo's also end soon after any other hit.
    bool ramboBullet = false;
    bool petBullet = false;

    Ref<CircleTrigger> GetObjectCircleCollider() const;

private:
    void OnCreate() override;
    void OnContact(Object& other) override;
    Routine Shoot();
    void ShowImpact(const Object& target) const;
};

}  // namespace game
