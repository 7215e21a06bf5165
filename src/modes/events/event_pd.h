#pragma once

#include "core/prelude.h"

namespace game {

class CharacterEvent;

enum class EventPdType { derad, dungeon, pvp, princess, doubleGold, character };

/// The main stage's passing offer of a reward for a video. Double gold lasts only while this is shown.
class EventPD : public Component {
public:
    /// The offer's button, ground and words, which come and go together.
    Ref<Object> pdObject;
    Ref<Object> backGround;
    Ref<Object> textObject;
    Ref<Text> word;
    Ref<Text> evnetTime;
    /// Shows one of the pictures, which go by EventPdType.
    Ref<Image> picture;
    std::vector<Sprite> pictures;
    /// The countdown of double gold.
    Ref<Object> rewardObject;
    Ref<Text> rewardTime;
    Ref<CharacterEvent> characterEvent;

    /// Makes an offer, which stands for a minute.
    void SetType(EventPdType type);
    void ButtonDown();
    void RewardAdsItem();
    void Skip() { object().Hide(); }

private:
    void OnHide() override;
    void ShowOffer(bool shown);
    Routine StartEventCoolTime();
    Routine StartRewardCoolTime();

    EventPdType mEventPdType = EventPdType::derad;
};

}  // namespace game
