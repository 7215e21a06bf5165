#pragma once

#include "core/prelude.h"

namespace game {

/// Lends the hero another body for a time. The hub keeps the body and the time, so the next stage that has one of
/// these carries the change on.
class CharacterEvent : public Component {
public:
    /// The countdown's panel, and its label.
    Ref<Object> rewardObject;
    Ref<Text> rewardTime;

    /// Starts a change, or resumes the one that is under way.
    void SetReward();

private:
    void OnShow() override;
    Routine StartRewardCoolTime();
    void RestoreModel();
};

}  // namespace game
