/*
 * Keeps time at 0 while the holder list is not empty. Each change of holders or speed ends in
 * Apply, which first drops holders that are gone.
 */
#include "core/flow/pause.h"

namespace game {

void Pause::Hold(Component& holder) {
    Pause& pause = Instance();
    std::erase(pause.mHolders, Ref<Component>(holder));
    pause.mHolders.emplace_back(holder);
    pause.Apply();
}

void Pause::Release(const Component& holder) {
    if (!instance) return;
    std::erase_if(instance->mHolders, [&](const Ref<Component>& other) { return other.Get() == &holder; });
    instance->Apply();
}

void Pause::SetSpeed(float speed) {
    Instance().mSpeed = speed;
    Review();
}

void Pause::Review() {
    if (instance) instance->Apply();
}

void Pause::Apply() {
    std::erase_if(mHolders, [](const Ref<Component>& holder) { return !holder || !holder->IsShown(); });
    Time::SetScale(mHolders.empty() ? mSpeed : 0);
    // Updates run only during a pause, to notice holders that vanish without a release.
    SetUpdating(!mHolders.empty());
}

}  // namespace game
