/*
 * While dynamic, adds gravity to the velocity and then moves the object by it, both in game time.
 */
#include "engine/motion/dynamic_body.h"

#include "engine/objects/object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr float kGravity = 9.81f;

}  // namespace

void DynamicBody::AddForce(Vec2 force) {
    // With a mass of 1, a force of 50 adds a velocity of 1, whatever the frame's length.
    velocity += force * kPhysicsStep;
}

void DynamicBody::OnUpdate() {
    if (!dynamic) return;
    velocity.y -= kGravity * gravityScale * Time::Delta();
    object().Move({velocity * Time::Delta(), 0});
}

}  // namespace engine
