#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct QuestInfoData {
    int num = 0;
};

struct CharacterInfoData {
    int buy = 0;
    int PermanentUse = 0;
    float time = 0;
};

struct PartyInfoData {
    /// 1 while the hero is hired.
    int buy = 0;
    /// Seconds of hire left.
    float time = 0;
    /// How often the hero has been hired.
    int solve = 0;
};

struct GuildInfoData {
    int buy = 0;
    int level = 0;
};

/// Every load puts new element records into a list. They are shared, so whoever still holds an old one holds something
/// valid, though no longer a part of the player's record.
template <class Element>
using ElementList = std::vector<std::shared_ptr<Element>>;

/// What the player's record and the legacy record have in common. The lists are empty until the first load.
/// A new field also needs a row in record_layout.cpp, which is all that storing it takes.
struct PlayerFields {
    std::string playerName;
    int level = 0;
    int rebirth = 0;
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t derad = 0;
    /// Totals over the whole game.
    std::int64_t accGold = 0;
    std::int64_t accDerad = 0;

    // Stocks, by PotionId and by SoulStone.
    std::vector<int> itemPotionList;
    std::vector<int> itemSoulStoneList;
    std::vector<int> itemSkillSoulStoneList;

    // Equipment: 1 for each row that is owned, the row that is worn, and the highest row bought.
    std::vector<int> itemWeaponList;
    std::vector<int> itemHelmetList;
    std::vector<int> itemSheildList;
    std::vector<int> itemCloakList;
    int mountWeapon = 0;
    int mountHelmet = 0;
    int mountSheild = 0;
    int mountCloak = 0;
    int mountBody = 0;
    int buyHeightWeapon = 0;
    int buyHeightHelmet = 0;
    int buyHeightSheild = 0;
    int buyHeightCloak = 0;

    // The levels of the status upgrades.
    int swordPower = 0;
    int dirtyDance = 0;
    int addCoin = 0;
    int addRedPotion = 0;
    int addBluePotion = 0;
    int addGreenPotion = 0;
    int addDeradPercent = 0;
    int addSoulPercent = 0;
    int addPotionPercent = 0;

    // Seconds until a video can earn each soul stone again.
    float soulStoneGroundWaitTime = 0;
    float soulStoneFireWaitTime = 0;
    float soulStoneWindWaitTime = 0;
    float soulStoneWatherWaitTime = 0;
    float soulStoneIceWaitTime = 0;
    float soulStoneSkyWaitTime = 0;

    // 1 while the player has switched a mode's help off.
    int bossBattlePopupWindow = 0;
    int bossBattleDragonPopupWindow = 0;
    int bossBattleStagePopupWindow = 0;
    int princessPopupWindow = 0;
    int deradPopupWindow = 0;
    int pvpBattlePopupWindow = 0;
    /// 1 once a nickname has been entered.
    int pvpIDPopupWindow = 0;

    // Seconds until the next gift of a relic or a pet.
    float relic6WaitTime = 0;
    float relic7WaitTime = 0;
    float relic8WaitTime = 0;
    float relic10WaitTime = 0;
    float relic13WaitTime = 0;
    float relic14WaitTime = 0;
    float relic15WaitTime = 0;
    float pet3WaitTime = 0;
    float pet7WaitTime = 0;
    float pet11WaitTime = 0;

    /// -1 while no doll has been chosen.
    int trainningDollCurModel = 0;
    float trainningDollCurHP = 0;
    float trainningDollCurTimer = 0;

    // The fairies that are owned.
    bool autoAttackBuy = false;
    bool potionFairyBuy = false;
    bool manaStoneFairyBuy = false;
    bool weaponFairyBuy = false;

    bool event2_0Popup = false;
    bool event2_0PopupToday = false;
    /// Sound plays only at 0.
    int muteSound = 0;
    /// Seconds until the next event offer.
    float eventPdTime = 0;

    // Counts over the whole game.
    int numberOfPartyMembers = 0;
    int bossBattleNum = 0;
    int pvPNum = 0;
    int guildMemberLimitNumber = 0;
    int bossBattlePWinNum = 0;
    int bossBattleLoseNum = 0;
    int pvPWinNum = 0;
    int pvPGuildWinNum = 0;
    int pvPLoseNum = 0;
    int princessWinNum = 0;
    int dungeonAdmitNum = 0;

    // Seconds until each mode opens again.
    float bossWaitTime = 0;
    float pvpWaitTime = 0;
    float princessWaitTime = 0;
    float dungeonWaitTime = 0;

    /// The player has fought a duel this season.
    bool pvpSeasonSitIn = false;
    /// 1 to 12; 0 before the first season check.
    int pvpSeasonMonth = 0;
    bool weaponEffectAble = false;
    /// Level-ups, counted up to 255.
    int accForce = 0;

    // 1 once the intro or the tutorial is over, and the page or step reached.
    int introView = 0;
    int tutorialView = 0;
    int introViewCount = 0;
    int tutorialViewCount = 0;
    int tutorialBossBattle = 0;

    /// A language has been stored, and which PhoneLanguage it is.
    bool initPhoneLanguage = false;
    int initPhoneLanguageType = 0;

    int dragonEggNum = 0;
    float forcePower = 0;
    /// The PetId that follows the hero.
    int petDragonNum = 0;
    int pvpRating = 0;
    int pvpWinningStreak = 0;
    int pvpLosingStreak = 0;
    /// 1 for each CouponType that has been used.
    std::vector<int> couponUseType;
    /// 1 once the visit to the partner game has been rewarded.
    int pellhamLink = 0;
    int bossClearNum = 0;
    float feverGuage = 0;
    /// In minutes.
    int playTime = 0;

    /// 1 for each RelicId that has been found.
    std::vector<int> relicList;
    ElementList<QuestInfoData> questList;
    ElementList<CharacterInfoData> characterList;
    /// How many are held of each PetId.
    std::vector<int> dragonList;
    /// By PartyHeroKinds and by GuildHeroKinds.
    ElementList<PartyInfoData> partyInfoData;
    ElementList<GuildInfoData> guildInfoData;

    // The lengths of the lists, which never change.
    int couponNum = 11;
    int relicNum = 16;
    int questNum = 20;
    int characterNum = 4;
    int partyNum = 13;
    int guildNum = 14;
    int itemPotionNum = 3;
    int itemSoulStoneNum = 6;
    int itemHelmetNum = 55;
    int itemCloakNum = 55;
    int itemWeaponNum = 160;
    int itemSheildNum = 105;
    int dragonListNum = 12;
};

}  // namespace game
