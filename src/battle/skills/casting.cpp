#include "battle/skills/casting.h"

#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kReleaseLead = 0.01f;

}  // namespace

void SkillSoulStoneBtn::ButtonDown() {
    int& held = Record().itemSkillSoulStoneList.at(Index(soulStone));
    if (held <= 0 || object().IsDoomed()) return;
    // One of the shared sounds, because a sound of its own would end with the button.
    PlaySound(SoundName::btnSuccess);
    Instantiate(useSkillObject);
    --held;
    object().Destroy();
}

void UseSoulStone::OnCreate() {
    After(StageCalls::LifeOfCast(object()) - kReleaseLead, &UseSoulStone::UseSkill);
}

}  // namespace game
