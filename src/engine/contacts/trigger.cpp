/*
 * Computes where triggers lie in the world and whether two areas touch, and enters each trigger
 * with the world's contacts for as long as it is shown.
 */
#include "engine/contacts/trigger.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/contacts/contacts.h"
#include "engine/world.h"

namespace engine {

bool Area::Touches(const Area& other) const {
    // The gap is 0 on an axis where the cores overlap. Cores 3 apart in x and 4 in y are 5 apart,
    // so radii of 2 and 3 just touch, which counts.
    const Vec2 gap = glm::max(Vec2(0), glm::max(core.min - other.core.max, other.core.min - core.max));
    const float reach = radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

void Trigger::OnShow() {
    World::Current().contacts().Add(*this);
}

void Trigger::OnHide() {
    World::Current().contacts().Remove(*this);
}

Area BoxTrigger::WorldArea() const {
    return {object().WorldPose().ToWorld(Box::Around(offset, size))};
}

Area CircleTrigger::WorldArea() const {
    const Pose& pose = object().WorldPose();
    const Vec2 centre(pose.ToWorld(Vec3(offset, 0)));
    // An unevenly scaled circle stays round and takes the longer axis: radius 1 scaled 2 by 1
    // becomes 2.
    return {{centre, centre}, radius * glm::max(glm::length(pose.xAxis), glm::length(pose.yAxis))};
}

}  // namespace engine
