#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

/// A trigger's area in the world: a box, with its corners rounded by a radius. A circle is a point with a radius.
struct Area {
    Box core;
    float radius = 0;

    bool Touches(const Area& other) const;
};

/// An area that follows its object. When it begins to overlap another, the components of both objects get OnContact.
/// Switch it with SetEnabled; enabling it over another counts as entering.
class Trigger : public Component {
public:
    /// Projectiles never meet one another, which spares a crowd of them most of its cost.
    bool projectile = false;

    virtual Area WorldArea() const = 0;

private:
    void OnShow() override;
    void OnHide() override;
};

/// It stays upright: on a turned object, it is the smallest upright box around the turned one.
class BoxTrigger : public Trigger {
public:
    Vec2 size;
    Vec2 offset;

    explicit BoxTrigger(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

    Area WorldArea() const override;
};

class CircleTrigger : public Trigger {
public:
    float radius;
    Vec2 offset;

    explicit CircleTrigger(float radius, Vec2 offset = {}) : radius(radius), offset(offset) {}

    Area WorldArea() const override;
};

}  // namespace engine
