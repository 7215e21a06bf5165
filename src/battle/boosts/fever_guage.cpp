/*
 * Adds a fixed share to the gauge with each tap, and turns a full gauge into a timed fever.
 * SetGauge writes the record and the picture together, so the two agree.
 */
#include "battle/boosts/fever_guage.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"

namespace game {
namespace {

constexpr float kFillPerTap = 0.0025f;
constexpr float kFeverSeconds = 7;
constexpr float kDrumFeverSeconds = 12;
constexpr float kAttackSeconds = 0.7f;

}  // namespace

void FeverGuage::FeverUp() {
    // Some 400 taps of 0.0025 fill the gauge. The next tap starts the fever, which empties it, and
    // then still adds its own 0.0025.
    if (feverGuageImg->Fill() >= 1) FeverOn();
    SetGauge(Record().feverGuage + kFillPerTap);
}

void FeverGuage::FeverOn() {
    feverSound->PlaySound();
    SetGauge(0);
    Hub().feverOn = true;
    feverAni->Show();
    Hub().player->GetHeroScript().AutoAttack(true, kAttackSeconds, kAttackSeconds);
    After(HasRelic(RelicId::Drum) ? kDrumFeverSeconds : kFeverSeconds, &FeverGuage::FeverOff);
}

void FeverGuage::FeverOff() {
    feverAni->Hide();
    Hub().feverOn = false;
    // The fever and the battle fairy share one rhythm.
    Hub().player->GetHeroScript().AutoAttack(false);
    Hub().player->RestartFairy();
}

void FeverGuage::OnShow() {
    SetGauge(Record().feverGuage);
}

void FeverGuage::OnHide() {
    Hub().feverOn = false;
}

void FeverGuage::SetGauge(float value) const {
    Record().feverGuage = value;
    feverGuageImg->SetFill(value);
}

}  // namespace game
