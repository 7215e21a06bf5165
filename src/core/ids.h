#pragma once

// Names for the places in the record's lists, and the limits of what it holds.

#include <cstdint>

namespace game {

inline constexpr std::int64_t kCurrencyCap = 9'199'999'999'999'999'999;
/// For potions, soul stones and eggs.
inline constexpr int kStackLimit = 9999;
inline constexpr int kDragonLimit = 999;
inline constexpr int kMaxLevel = 999;
inline constexpr int kMaxUpgradeLevel = 99;
inline constexpr int kDollCount = 4;
inline constexpr int kIntroPageCount = 4;
inline constexpr int kTutorialStepCount = 30;

namespace PotionId {
enum : int { Red, Blue, Green };
}

namespace RelicId {
enum : int {
    Hourglass,
    Whetstone,  ///< more damage to monsters
    Amulet,     ///< more critical hits
    Purse,      ///< more gold for a tap
    Mortar,     ///< more potion drops
    Lantern,    ///< more soul stone drops
    Compass,    ///< brings soul stones
    Gourd,      ///< brings green potions
    Scroll,     ///< brings experience
    Pick,       ///< more Derad drops
    Conch,      ///< brings blue potions
    Drum,       ///< a longer fever
    Chalice,    ///< longer potions
    Teapot,     ///< brings red potions
    Seed,       ///< brings Derad
    Goose,      ///< brings gold
};
}

/// Four kinds in three tiers. Ember dragons add damage, golden ones gold, herb ones potion time, crystal ones Derad.
namespace PetId {
enum : int {
    None = -1,
    EmberWhelp,
    GoldenWhelp,
    HerbWhelp,
    CrystalWhelp,
    EmberDrake,
    GoldenDrake,
    HerbDrake,
    CrystalDrake,
    EmberElder,
    GoldenElder,
    HerbElder,
    CrystalElder
};
}

/// The hero's bodies. The merchant finds more gold, the scholar learns faster, and the champion excels at all else.
namespace BodyId {
enum : int { Knight, Merchant, Scholar, Champion };
}

/// The quests that one kind of deed advances together.
struct QuestGroup {
    int first;
    int count;
};

namespace Quests {
inline constexpr QuestGroup Attacks{0, 3};
inline constexpr QuestGroup LevelUps{3, 3};
inline constexpr QuestGroup Minutes{6, 4};
inline constexpr QuestGroup BossWins{10, 1};
inline constexpr QuestGroup DuelWins{11, 1};
inline constexpr QuestGroup GuildDuelWins{12, 1};
inline constexpr QuestGroup TowerWins{13, 1};
inline constexpr QuestGroup Hires{14, 3};
inline constexpr QuestGroup Rebirths{17, 3};
}  // namespace Quests

}  // namespace game
