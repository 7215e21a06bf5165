/*
 * Counts down to each boss's arrival and shows the time left as a share of the whole track. With
 * 45 of 60 seconds left, a marker starts at 0.75 and slides towards 0. The full time must not be
 * zero, as it is the divisor.
 */
#include "battle/enemies/boss_pos.h"

#include "core/hub/data_manager.h"
#include "engine/ui/slider.h"

namespace game {

void MonsterSlider::Init(Object& parent, const Template& marker, float fullTime, float time) {
    baseTime = fullTime;
    curTime = time;
    posObject = Instantiate(marker, parent);
    posSlider = posObject->Find<Slider>();
    Start(SliderAniStart());
}

Routine MonsterSlider::SliderAniStart() {
    posSlider->SetValue(curTime / baseTime);
    while (Hub().gamePlaying && curTime > 0) {
        co_await NextFrame();
        curTime -= Time::Delta();
        posSlider->SetValue(curTime / baseTime);
    }
    // A marker whose countdown was cut short by the end of play isn't hidden here.
    if (Hub().gamePlaying) posObject->Hide();
}

void BossPos::AddPos(PosSliderType type, float baseTime, float time) {
    auto& slider = object().Add<MonsterSlider>();
    list.emplace_back(slider);
    slider.Init(object(), type == PosSliderType::mainBoss ? mainBossSlider : subBossSlider, baseTime, time);
}

void BossPos::OnShow() {
    if (!Hub().bossBattleBagic) object().Hide();
}

}  // namespace game
