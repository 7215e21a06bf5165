#pragma once

#include "core/hub/singleton_base.h"

namespace game {

/// Keeps the time scale at 0 for as long as any window holds it there. Nothing else sets the time scale.
class Pause : public SingletonBase<Pause> {
public:
    /// Pauses play until `holder` releases it, is hidden or is destroyed. Holding twice counts once.
    static void Hold(Component& holder);
    /// Does nothing for a component that holds no pause.
    static void Release(const Component& holder);
    /// The time scale while nothing holds a pause.
    static void SetSpeed(float speed);
    /// Ends the pauses whose holders have gone now, rather than in the next frame.
    static void Review();

private:
    void OnUpdate() override { Apply(); }
    void Apply();

    std::vector<Ref<Component>> mHolders;
    float mSpeed = 1;
};

/// Pauses play while its object is shown.
class PauseWhileShown : public Component {
private:
    void OnShow() override { Pause::Hold(*this); }
    void OnHide() override { Pause::Release(*this); }
};

}  // namespace game
