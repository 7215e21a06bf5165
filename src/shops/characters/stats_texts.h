#pragma once

#include "core/prelude.h"

namespace game {

/// The hero's main figures, kept up to date under the paper doll.
class CharacterStorePreviewText : public Component {
public:
    Ref<Text> Name;
    Ref<Text> autoAttackTime;
    Ref<Text> TabGetCoin;
    Ref<Text> TabGetCoinNum;
    Ref<Text> TabAttackPower;
    Ref<Text> TabAttackPowerNum;

private:
    void OnShow() override { Start(updatePreview()); }
    Routine updatePreview();
};

/// The stats sheet: those figures and the player's counters, as they are when it is opened.
class CharacterStorePreviewDetailText : public Component {
public:
    Ref<Text> Name;
    Ref<Text> autoAttackTime;
    Ref<Text> TabGetForce;
    Ref<Text> TabGetCoin;
    Ref<Text> TabAttackPower;
    Ref<Text> NumberOfPartyMembers;
    Ref<Text> IsangMangNum;
    Ref<Text> RellicNum;
    Ref<Text> BossBattleNum;
    Ref<Text> PvPNum;
    Ref<Text> PrincessNum;
    Ref<Text> GuildMemberLimitNumber;

private:
    void OnShow() override;
    void ShowFigures() const;
    void ShowCounters() const;
};

}  // namespace game
