#pragma once

#include "core/prelude.h"

namespace game {

/// The cracks of a tower wall.
class BrokenWall : public Component {
public:
    /// In the order in which they appear.
    std::vector<Ref<Object>> list;

    void SetModel(int idx) const { list.at(idx)->Show(); }
    void ClearModel() const;

private:
    void OnCreate() override { ClearModel(); }
};

/// Three quick waves of explosions, after which it is gone.
class BoomWall : public Component {
public:
    /// Where the explosions of each wave go off, from its own place.
    std::vector<Vec3> firstBoom;
    std::vector<Vec3> SecondBoom;
    std::vector<Vec3> ThirdBoom;

private:
    void OnCreate() override { Start(BoomAni()); }
    Routine BoomAni();
    void Explode(const std::vector<Vec3>& points) const;
};

}  // namespace game
