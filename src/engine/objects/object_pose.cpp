/*
 * Keeps each object's world pose as a cache that is rebuilt on demand. The setters store local
 * values only and mark the pose stale from there down; the next WorldPose() rebuilds it, bringing
 * the parent's up to date first. World setters turn their argument into the parent's frame and
 * then go through the local ones.
 */
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/objects/object.h"

namespace engine {

Vec3 Pose::ToLocal(Vec3 world) const {
    const Vec3 offset = world - origin;
    // Dividing triple products of the axes solves for skewed axes as well as scaled ones. With
    // upright axes of length 2 the volume is 8, and an offset of (6, 0, 0) gives x = 24 / 8 = 3.
    const float volume = glm::dot(xAxis, glm::cross(yAxis, zAxis));
    // An axis scaled to 0 leaves a flat space without an inverse; the answer is then the local
    // origin.
    if (volume == 0) return {};
    return Vec3(glm::dot(offset, glm::cross(yAxis, zAxis)), glm::dot(offset, glm::cross(zAxis, xAxis)),
                glm::dot(offset, glm::cross(xAxis, yAxis))) /
           volume;
}

Box Pose::ToWorld(const Box& local) const {
    const Vec2 size = local.Size();
    // Absolute values keep the extents positive: a 4 by 2 box turned by 90 degrees becomes 2 by 4.
    return Box::Around(Vec2(ToWorld(Vec3(local.Centre(), 0))),
                       glm::abs(Vec2(xAxis)) * size.x + glm::abs(Vec2(yAxis)) * size.y);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->WorldPose().ToLocal(position) : position);
}

void Object::SetX(float x) {
    SetPosition({x, Position().y, Position().z});
}

void Object::SetY(float y) {
    SetPosition({Position().x, y, Position().z});
}

void Object::SetLocalPosition(Vec3 position) {
    mLocalPosition = position;
    MarkPoseStale();
}

void Object::SetRotation(Rotation rotation) {
    SetLocalRotation(mParent ? mParent->WorldRotation().Inverse() * rotation : rotation);
}

void Object::SetLocalRotation(Rotation rotation) {
    mLocalRotation = rotation;
    MarkPoseStale();
}

void Object::SetScale(Vec3 scale) {
    mScale = scale;
    MarkPoseStale();
}

void Object::TakePose(const Pose& pose) {
    SetPosition(pose.origin);
    SetRotation(pose.rotation);
    const auto ratio = [](Vec3 wanted, Vec3 actual) {
        return glm::length(actual) > 0 ? glm::length(wanted) / glm::length(actual) : 1;
    };
    // Read only after the rotation is set, since under an unevenly scaled parent the axis lengths
    // depend on it. An axis of length 0 keeps its scale, as no factor could stretch it.
    const Pose& now = WorldPose();
    SetScale(mScale * Vec3(ratio(pose.xAxis, now.xAxis), ratio(pose.yAxis, now.yAxis), ratio(pose.zAxis, now.zAxis)));
}

void Object::MarkPoseStale() {
    // Below a stale pose every pose is stale already.
    if (std::exchange(mPoseStale, true)) return;
    for (const auto& child : mChildren) child->MarkPoseStale();
}

const Pose& Object::UpdatePose() const {
    static const Pose kWorld;
    const Pose& above = mParent ? mParent->WorldPose() : kWorld;
    mPose.origin = above.ToWorld(mLocalPosition);
    if (mLocalRotation.x == 0 && mLocalRotation.y == 0 && mLocalRotation.z == 0) {
        mPose.xAxis = above.xAxis * mScale.x;
        mPose.yAxis = above.yAxis * mScale.y;
        mPose.zAxis = above.zAxis * mScale.z;
        mPose.rotation = above.rotation;
    } else {
        // Scale comes first, then the turn, then the parent's axes, so an unevenly scaled parent
        // skews a turned child.
        const auto axis = [&](Vec3 local) {
            const Vec3 turned = mLocalRotation * local;
            return above.xAxis * turned.x + above.yAxis * turned.y + above.zAxis * turned.z;
        };
        mPose.xAxis = axis({mScale.x, 0, 0});
        mPose.yAxis = axis({0, mScale.y, 0});
        mPose.zAxis = axis({0, 0, mScale.z});
        mPose.rotation = above.rotation * mLocalRotation;
    }
    mPoseStale = false;
    return mPose;
}

}  // namespace engine
