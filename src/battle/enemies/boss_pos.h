#pragma once

#include "core/prelude.h"

namespace engine {
class Slider;
}

namespace game {

enum class PosSliderType { mainBoss, subBoss };

/// A marker that slides along as a boss draws near, and goes when the boss arrives.
class MonsterSlider : public Component {
public:
    Ref<Object> posObject;
    Ref<Slider> posSlider;
    /// The seconds that the whole track stands for, and those that are left.
    float baseTime = 0;
    float curTime = 0;

    void Init(Object& parent, const Template& marker, float fullTime, float time);

private:
    Routine SliderAniStart();
};

/// The track of the coming bosses. It shows only in a boss raid.
class BossPos : public Component {
public:
    Template mainBossSlider;
    Template subBossSlider;
    std::vector<Ref<MonsterSlider>> list;

    void AddPos(PosSliderType type, float baseTime, float time);

private:
    void OnShow() override;
};

}  // namespace game
