/*
 * Keeps two cycles going on the main stage. A doll is taken from the record or drawn, used up by
 * hits in SetAttackDoll or by time in TimerTrainningDoll, and cleared by a routine that ends by
 * calling SetTrainningDoll for the next one. Beside it, EventPD counts down to the next offer.
 * Doll() reads a copy in the hub that SetTrainningDoll fills, so nothing may ask for it earlier.
 */
#include "battle/training/play_main.h"

#include "battle/fighters/hits.h"
#include "battle/player/player.h"
#include "battle/player/player_talk.h"
#include "battle/stage_calls.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kSlowestAttackSeconds = 20;
constexpr float kSecondsSavedPerLevel = 0.1f;

constexpr int kNoDoll = -1;
constexpr int kHitDoll = 1;
constexpr int kTimerDoll = 2;
constexpr float kFadeSeconds = 0.26f;
constexpr float kHitsWithoutDoll = 1e12f;

constexpr int kOfferKinds = 6;
constexpr float kShortestOfferWait = 600;
constexpr float kLongestOfferWait = 720;

const TrainningDollData::Attribute& Doll() {
    return Hub().selectTrainningDoll;
}

float DrawOfferWait() {
    return Random::Range(kShortestOfferWait, kLongestOfferWait);
}

}  // namespace

void PlayMain::OnShow() {
    DataManager& hub = Hub();
    hub.SetStageType(StageCurrent::PlayMain);
    StageCalls::SignIn();
    hub.gamePlaying = true;
    hub.SetPartyHero(hub.player->object().Position());
    hub.SetGuildHero(hub.player->object().Position());
    StartDefaultAttack();
    Start(EventPD());
    SetTrainningDoll();
}

// At a swordPower of 50 this is 20 - 0.1 * 50 = 15, so the attacks come 15 to 20 seconds apart.
float PlayMain::SoonestDefaultAttack() {
    return kSlowestAttackSeconds - kSecondsSavedPerLevel * static_cast<float>(Record().swordPower);
}

void PlayMain::StartDefaultAttack() const {
    Hub().player->GetHeroScript().DeafultAutoAttack(true, SoonestDefaultAttack(), kSlowestAttackSeconds);
}

void PlayMain::SetTrainningDoll() {
    SavePlayerNewData& record = Record();
    const bool fresh = record.trainningDollCurModel == kNoDoll;
    if (fresh) record.trainningDollCurModel = DrawModel();
    Hub().selectTrainningDoll = *Hub().GetTrainningDollData(record.trainningDollCurModel);
    list.at(record.trainningDollCurModel)->Show();
    doolHpGugage->SetFill(1);
    // Reset before the timer starts, because a doll whose saved time has run out is cleared again
    // without any countdown.
    mClearing = false;

    if (Doll().type == kTimerDoll) {
        if (fresh) record.trainningDollCurTimer = Doll().timerNum;
        ShowDollsBubble(true);
        Start(TimerTrainningDoll());
    } else if (Doll().type == kHitDoll) {
        // A saved count of 0 is filled up again, so a hit doll that comes back used up starts
        // over.
        if (fresh || record.trainningDollCurHP == 0) record.trainningDollCurHP = Doll().bulletNum;
        ShowHitsLeft();
    }
}

// Adds up the shares until they reach the roll. With shares of 50, 30 and 20, a roll of 65 passes
// 50 and stops at 80, which is model 1. If the shares add up to less than the roll, a hit doll is
// drawn.
int PlayMain::DrawModel() const {
    const float roll = RollPercent();
    float sum = 0;
    for (int model = 0; model < static_cast<int>(list.size()); ++model) {
        sum += Hub().GetTrainningDollData(model)->spawnPer;
        if (roll <= sum) return model;
    }
    return Random::Range(0, kFirstTimerDoll);
}

void PlayMain::SetAttackDoll() {
    if (Doll().type != kHitDoll) return;
    if (Record().trainningDollCurHP <= 0) return ClearTranningDoll();
    --Record().trainningDollCurHP;
    ShowHitsLeft();
}

void PlayMain::ClearTranningDoll() {
    // Hits can go on during the fade, and only the first call may start the routine, or several
    // would each put up a new doll.
    if (!std::exchange(mClearing, true)) Start(ClearTrainningDollCol());
}

/// The hero keeps quiet while a doll speaks.
void PlayMain::ShowDollsBubble(bool shown) const {
    playerTalk->object().SetActive(!shown);
    // The bubbles start at the first timer doll, so key 2 uses entry 0.
    talkList.at(Doll().key - kFirstTimerDoll)->SetActive(shown);
}

void PlayMain::ShowHitsLeft() const {
    doolHpGugage->SetFill(Record().trainningDollCurHP / Doll().bulletNum);
}

Routine PlayMain::TimerTrainningDoll() {
    doolHpGugage->SetFill(Record().trainningDollCurTimer / Doll().timerNum);
    while (Record().trainningDollCurTimer > 0) {
        co_await NextFrame();
        Record().trainningDollCurTimer -= Time::Delta();
        doolHpGugage->SetFill(Record().trainningDollCurTimer / Doll().timerNum);
    }
    if (Hub().gamePlaying) ClearTranningDoll();
}

Routine PlayMain::ClearTrainningDollCol() {
    if (Doll().type == kTimerDoll) ShowDollsBubble(false);
    // SetTrainningDoll shows a doll by its row and this hides it by its key, so the two must be
    // equal.
    const Ref<Object> doll = list.at(Doll().key);
    boomEffect->Show();
    Tween::Fade(*doll, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    doll->Hide();
    // Restored while the doll is hidden, because the same one may be drawn again and would
    // otherwise be invisible.
    doll->opacity = 1;
    Record().trainningDollCurModel = kNoDoll;
    Record().trainningDollCurTimer = 0;
    // Until the next doll is up, Doll() still gives the old one. The huge count keeps a hit in
    // that gap from clearing it a second time.
    Record().trainningDollCurHP = kHitsWithoutDoll;
    co_await NextFrame();
    SetTrainningDoll();
}

Routine PlayMain::EventPD() {
    if (Record().eventPdTime <= 0) Record().eventPdTime = DrawOfferWait();
    while (true) {
        co_await Seconds(1);
        // The countdown stands still until tutorialView is 1. What is left of it stays in the
        // record, so it goes on from there the next time.
        if (Record().tutorialView != 1) continue;
        if (Record().eventPdTime > 0) {
            --Record().eventPdTime;
        } else {
            StageCalls::OfferEvent(*this, Random::Range(0, kOfferKinds));
            Record().eventPdTime = DrawOfferWait();
        }
    }
}

}  // namespace game
