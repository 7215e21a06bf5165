#pragma once

#include <optional>

#include "core/sound/sound_pool.h"
#include "modes/common/timed_run.h"

namespace game {

class EnemyObject;
class PrincessClearPopUpWindow;

/// The princess tower: a stack of walls that has to be broken, from the bottom up, before the time is over.
class PlayPrincess : public TimedRun {
public:
    static constexpr int kFloorCount = 99;

    Ref<Text> floorText;
    /// All floors share it, since only the lowest can be hit.
    Ref<Image> floorhpGuage;
    Ref<SoundPlay> hitSound;
    Ref<SoundPlay> boomSound;
    /// The templates of the walls. The top floor is made from the last.
    std::vector<Template> objectList;
    /// The help window.
    Ref<Object> princessPopUpWindow;
    Ref<PrincessClearPopUpWindow> princessClearPopUpWindow;
    /// The lowest wall has come to rest, and can be hurt.
    bool shakeAble = false;

    /// Strikes the lowest wall with a full hit, or with a share of one. Does nothing once the run has ended.
    void Damage(std::optional<float> perDmg = {});
    int FloorsBroken() const { return mFloorCount; }
    /// Only the first of these two counts.
    void Win();
    void Lose();

private:
    void OnCreate() override;
    void OnHide() override;
    void OnTimeOver() override { Lose(); }

    void Init();
    void AddFloor(const Template& wall, std::int64_t hp);
    void OnFloorBroken();
    /// Brings the lowest floors down into their places.
    void ViewWall();
    void ComplatePos() { shakeAble = true; }

    /// From the ground up.
    std::vector<Ref<EnemyObject>> mEnemyList;
    int mFloorCount = 0;
    SoundPool mSoundPool;
};

}  // namespace game
