/*
 * Hides all of a wall's cracks at once, and sets off the three waves of explosions 0.028 seconds
 * apart.
 */
#include "battle/enemies/wall_parts.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kWaveSeconds = 0.028f;

}  // namespace

void BrokenWall::ClearModel() const {
    for (const Ref<Object>& crack : list) crack->Hide();
}

Routine BoomWall::BoomAni() {
    Explode(firstBoom);
    co_await Seconds(kWaveSeconds);
    Explode(SecondBoom);
    co_await Seconds(kWaveSeconds);
    Explode(ThirdBoom);
    object().Destroy();
}

void BoomWall::Explode(const std::vector<Vec3>& points) const {
    const Template& explosion = Hub().GetParticleObject(EffectName::boomEffect);
    // Points are offsets: with the object at x 5, a point at x -1 explodes at x 4.
    for (const Vec3& point : points) Instantiate(explosion, object().Position() + point);
}

}  // namespace game
