/*
 * Runs the borrowed body's countdown on state kept in the hub: charactorChange asks for a change,
 * charactorChangeType names the body and charactorChangeTime holds what is left. Only a countdown
 * that ends during play clears them.
 */
#include "modes/events/character_event.h"

#include "battle/player/player.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kChangeSeconds = 180;
constexpr int kNoBody = 0;

}  // namespace

void CharacterEvent::OnShow() {
    if (Hub().charactorChange) SetReward();
}

void CharacterEvent::SetReward() {
    rewardTime->Set({});
    rewardObject->Show();
    // Two countdowns at once would each take a second off the shared time.
    Stop(&CharacterEvent::StartRewardCoolTime);
    Start(&CharacterEvent::StartRewardCoolTime);
}

Routine CharacterEvent::StartRewardCoolTime() {
    DataManager& hub = Hub();
    // A body already set means a change carried over from another stage: left with 100 seconds to
    // go, it resumes at 100, not 180.
    if (hub.charactorChangeType == kNoBody) {
        hub.charactorChangeType = Random::Range(BodyId::Merchant, BodyId::Champion + 1);
        hub.charactorChangeTime = kChangeSeconds;
    }
    hub.player->SetModelEventOn();
    // By the next frame the stage has set play going.
    co_await NextFrame();
    while (hub.gamePlaying && hub.charactorChangeTime > 0) {
        co_await Seconds(1);
        hub.charactorChangeTime -= 1;
        rewardTime->Set(FormatCountdown(hub.charactorChangeTime));
    }
    RestoreModel();
}

void CharacterEvent::RestoreModel() {
    DataManager& hub = Hub();
    // When play has ended first, the hub's state is left as it is for the next stage to pick up.
    if (!hub.gamePlaying) return;
    hub.player->SetModelEventOff();
    hub.charactorChangeType = kNoBody;
    hub.charactorChange = false;
    rewardObject->Hide();
}

}  // namespace game
