#pragma once

// The enumerations that several parts of the game share. Their values index lists, tables and the record.

namespace game {

/// An enumerator's place in the list that it indexes.
template <class Enum>
constexpr int Index(Enum value) {
    return static_cast<int>(value);
}

enum class ItemKind {
    Gold,
    Potion,
    Derad,
    SoulStone,
    Helmet,
    Cloak,
    Weapon,
    Sheild,
    Relic,
    SkillSoulStone,
    DragonEgg,
    Dragon
};

enum class SoulStone { ground, fire, wind, wather, ice, sky };
inline constexpr int kSoulStoneCount = 6;

enum class StatusUpgrade {
    swordPower,
    dirtyDance,
    addCoin,
    addRedPotion,
    addBluePotion,
    addGreenPotion,
    addDeradPercent,
    addSoulPercent,
    addPotionPercent
};

/// `Main` stands only until the first scene has said what it is.
enum class StageCurrent { Main, PlayMain, PlayBoss, PlayDerad, PlayPrincess, PlayPvp, Loading };

/// The store that a build is made for.
enum class StoreBuildType { googleFree, googlePayMent, appleFree, applePayMent, onstore, udp };

enum class PhoneLanguage { English, Korea, Thailand };
inline constexpr int kLanguageCount = 3;

enum class SoundName { btnClick, btnSuccess, potion, isnagMang };

enum class EffectName { attack, critical, damage, boomWall, boomEffect, imanParticle, fireAttackEffect };

enum class BillBoardName {
    PotionBlue,
    PotionGreen,
    PotionRed,
    stone1,
    stone2,
    stone3,
    stone4,
    stone5,
    stone6,
    stone7,
    gold,
    Attack,
    relic,
    stone8,
    stone9,
    stone10,
    stone11
};

enum class BulletType { Straight, Curve, Ground };

/// Hired for a time, or owned for good.
enum class PartyHeroKind { party, guild };

enum class PartyHeroKinds {
    Magician,
    Archer,
    Fighter,
    Ninja,
    Warrior,
    Angel,
    Rambo,
    Iman,
    OnePun,
    Thief,
    LuckyGuy,
    Hulk,
    Inni,
    CopyMagician
};

enum class GuildHeroKinds {
    StalDog,
    Magician,
    Archer,
    Fighter,
    Ninja,
    Warrior,
    Angel,
    Rambo,
    Iman,
    OnePun,
    Thief,
    LuckyGuy,
    Hulk,
    Inni,
    CopyMagician
};

enum class PvpRatingType { Bronze, Silver, Gold, Platinum, Diamond, Master, Challenger };

enum class CouponType { open, bagic1, bagic2, bagic3, bagic4, chosun1, chosun2, gstar, gstar2, ver2_1, ver2_2 };

}  // namespace game
