/*
 * Makes a timed offer and grants its reward after a video. SetType fills in the offer and starts
 * its minute, ButtonDown asks for the video, and RewardAdsItem acts on the type stored by SetType.
 * Two routines keep time, one for the offer and one for double gold, and both need this object to
 * stay shown.
 */
#include "modes/events/event_pd.h"

#include <array>

#include "core/hub/data_manager.h"
#include "modes/events/character_event.h"
#include "services/adverts/video_ads_manager.h"
#include "texts/modes.h"

namespace game {
namespace {

constexpr int kOfferSeconds = 60;
constexpr int kDoubleGoldSeconds = 30;
constexpr int kOfferedDerad = 30;

/// By EventPdType.
constexpr std::array kCaptions{TextId::OfferDerad, TextId::OfferDungeon,    TextId::OfferDuel,
                               TextId::OfferTower, TextId::OfferDoubleGold, TextId::OfferBodyChange};

/// Whether the mode is open or not, and without starting its cooldown.
void EnterFreely(const std::string& scene) {
    Hub().EventJoin = true;
    LoadScene(scene);
}

}  // namespace

void EventPD::SetType(EventPdType type) {
    mEventPdType = type;
    word->Set(Word(kCaptions.at(Index(type))));
    picture->sprite = pictures.at(Index(type));
    ShowOffer(true);
    rewardObject->Hide();
    object().Show();
    // A new offer gets a full minute, not what the last one had left.
    Stop(&EventPD::StartEventCoolTime);
    Start(&EventPD::StartEventCoolTime);
}

void EventPD::ShowOffer(bool shown) {
    // Hides the parts and not the object itself, whose hiding would end double gold through
    // OnHide.
    for (const Ref<Object>& part : {pdObject, backGround, textObject}) part->SetActive(shown);
}

Routine EventPD::StartEventCoolTime() {
    evnetTime->Set({});
    // The label is first set after a second has passed, so it runs from 59 to 00 and the offer
    // lasts 60 seconds in all.
    for (int left = kOfferSeconds - 1; left >= 0; --left) {
        co_await Seconds(1);
        evnetTime->Set(fmt::format("{:02}", left));
    }
    ShowOffer(false);
}

void EventPD::ButtonDown() {
    Hub().videoAdsManager->ShowAds(*this, &EventPD::RewardAdsItem);
}

void EventPD::RewardAdsItem() {
    ShowOffer(false);
    switch (mEventPdType) {
        case EventPdType::derad: Hub().AddGoldAndDerad(ItemKind::Derad, kOfferedDerad); break;
        case EventPdType::dungeon: EnterFreely(SceneName::Dungeon); break;
        case EventPdType::pvp: EnterFreely(SceneName::Duel); break;
        case EventPdType::princess: EnterFreely(SceneName::Tower); break;
        case EventPdType::doubleGold: Start(StartRewardCoolTime()); break;
        case EventPdType::character:
            // Set before SetReward and kept in the hub, so that a CharacterEvent shown in another
            // stage knows to resume the change.
            Hub().charactorChange = true;
            characterEvent->SetReward();
            break;
    }
}

Routine EventPD::StartRewardCoolTime() {
    Hub().GoldChance = true;
    rewardTime->Set({});
    rewardObject->Show();
    for (int left = kDoubleGoldSeconds - 1; left >= 0; --left) {
        co_await Seconds(1);
        rewardTime->Set(FormatCountdown(static_cast<float>(left)));
    }
    // Hiding the object is what ends double gold, by way of OnHide.
    object().Hide();
}

void EventPD::OnHide() {
    // Cleared here and not in the routine, so that Skip, which cuts the countdown short, ends the
    // bonus too.
    Hub().GoldChance = false;
}

}  // namespace game
