/*
 * Moves an ally's or pet's shot in a straight line and strikes each foe of its side, or a Derad
 * target, on contact. The fields can be set after it is made, since OnCreate doesn't read them and
 * Shoot waits a frame before using speed.
 */
#include "battle/bullets/party_bullet.h"

#include "battle/fighters/hits.h"
#include "core/hub/data_manager.h"
#include "engine/contacts/trigger.h"

namespace game {
namespace {

constexpr float kLifeSeconds = 2.5f;
constexpr float kRamboPiercingSeconds = 0.15f;
/// Sparks are strewn over a standing target, from this corner to that.
constexpr Box kSparkArea{{-0.3f, -1.65f}, {1.02f, 0.55f}};

}  // namespace

Ref<CircleTrigger> PartyBullet::GetObjectCircleCollider() const {
    return object().Find<CircleTrigger>();
}

void PartyBullet::OnCreate() {
    GetObjectCircleCollider()->projectile = true;
    object().DestroyAfter(kLifeSeconds);
    Start(&PartyBullet::Shoot);
}

Routine PartyBullet::Shoot() {
    while (true) {
        co_await NextFrame();
        object().Move(object().Right() * (speed * Time::Delta()));
    }
}

void PartyBullet::OnContact(Object& other) {
    const std::string& tag = other.tag();
    if (!IsFoeOf(playerOwnership, tag) && tag != Tag::Derad) return;
    Strike(other, powerPer, trueDmg);
    ShowImpact(other);

    // An ordinary ally shot isn't ended here and flies on until its 2.5 seconds are over. At speed
    // 10, Rambo's goes about 1.5 units further after any other hit.
    if (IsHeroTag(tag) || tag == Tag::StaticMonster) {
        if (ramboBullet || petBullet) object().Destroy();
    } else if (ramboBullet) {
        object().DestroyAfter(kRamboPiercingSeconds);
    }
}

void PartyBullet::ShowImpact(const Object& target) const {
    Object& spark = Instantiate(Hub().GetParticleObject(EffectName::damage));
    Vec3 place(target.Position().x - object().Right().x, target.Position().y, 0);
    if (target.tag() == Tag::StaticMonster) {
        place.x += Random::Range(kSparkArea.min.x, kSparkArea.max.x);
        // The height counts from where the template put the spark, not from the target.
        place.y = spark.Position().y + Random::Range(kSparkArea.min.y, kSparkArea.max.y);
    }
    spark.SetPosition(place);
}

}  // namespace game
