#pragma once

// The tables that hold the game's numbers and texts. A row's key is its position; an empty table has not been loaded.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// A copy of a row, or nothing for a key outside its table. Using nothing abandons the running callback, as using an
/// empty Ref does.
template <class Row>
class TableRow {
public:
    TableRow(const std::vector<Row>& list, int key) {
        if (key >= 0 && static_cast<std::size_t>(key) < list.size()) mRow = list[key];
    }

    explicit operator bool() const { return mRow.has_value(); }
    Row operator*() const { return mRow.value(); }
    const Row* operator->() const { return &mRow.value(); }

private:
    std::optional<Row> mRow;
};

/// A weapon, in the order of the shop.
struct WeaponData {
    struct Attribute {
        int key = 0;
        std::int64_t price = 0;
        std::int64_t getCoin = 0;
        std::int64_t power = 0;
        /// The BulletType of its shots, plus one.
        int type = 0;
    };
    std::vector<Attribute> list;
};

struct HelmetData {
    struct Attribute {
        int key = 0;
        std::int64_t price = 0;
        std::int64_t getCoin = 0;
        std::int64_t power = 0;
    };
    std::vector<Attribute> list;
};

struct SheildData {
    struct Attribute {
        int key = 0;
        std::int64_t price = 0;
        std::int64_t getCoin = 0;
        std::int64_t power = 0;
    };
    std::vector<Attribute> list;
};

struct CloakData {
    struct Attribute {
        int key = 0;
        std::int64_t price = 0;
        std::int64_t getCoin = 0;
        std::int64_t power = 0;
        /// 1 for a cloak that sways.
        int type = 0;
    };
    std::vector<Attribute> list;
};

/// What a level costs in experience.
struct ForceData {
    struct Attribute {
        int key = 0;
        /// The base, in the row of the rebirth count.
        std::int64_t addForce = 0;
        /// What each level adds, in the row of that level.
        float addForceLv = 0;
    };
    std::vector<Attribute> list;
};

/// The price in Derad of raising each status from this row's level to the next.
struct PlayerUpgradeData {
    struct Attribute {
        int key = 0;
        std::int64_t swordPower = 0;
        std::int64_t dirtyDance = 0;
        std::int64_t addCoin = 0;
        std::int64_t addRedPotion = 0;
        std::int64_t addBluePotion = 0;
        std::int64_t addGreenPotion = 0;
        std::int64_t addDeradPercent = 0;
        std::int64_t addSoulPercent = 0;
        std::int64_t addPotionPercent = 0;
    };
    std::vector<Attribute> list;
};

/// A kind of enemy: its hit-point factors, the seconds between two of them, and its speed.
struct BossBattleData {
    struct Attribute {
        int key = 0;
        std::string name;
        float hpMin = 0;
        float hpMax = 0;
        float hpBest = 0;
        float timeMin = 0;
        float timeMax = 0;
        float runMin = 0;
        float runMax = 0;
    };
    std::vector<Attribute> list;
};

/// A floor's hit-point factors on the normal tower, and on the hard one.
struct PrincessData {
    struct Attribute {
        int key = 0;
        int floor = 0;
        float min = 0;
        float max = 0;
        float eventMin = 0;
        float eventMax = 0;
    };
    std::vector<Attribute> list;
};

/// A grade of duel opponent.
struct PvpData {
    struct Attribute {
        int key = 0;
        std::string aiName;
        int levelMin = 0;
        int levelMax = 0;
        float hpMin = 0;
        float hpMax = 0;
        /// The seconds between its attacks.
        float bulletMin = 0;
        float bulletMax = 0;
        float powerMin = 0;
        float powerMax = 0;
        /// The threshold for its green potion.
        float random = 0;
        int guildMin = 0;
        int guildMax = 0;
    };
    std::vector<Attribute> list;
};

/// By PartyHeroKinds.
struct PartyData {
    struct Attribute {
        int key = 0;
        std::string name;
        /// The seconds that a hire lasts.
        float time = 0;
        float power = 0;
        float coolTime = 0;
        float goTime = 0;
        float hideTime = 0;
        float backTime = 0;
        int soulStone = 0;
        int payCoin = 0;
        int paySoulStone = 0;
        int payAds = 0;
    };
    std::vector<Attribute> list;
};

/// By GuildHeroKinds.
struct GuildData {
    struct Attribute {
        int key = 0;
        std::string name;
        float power = 0;
        float coolTime = 0;
        float goTime = 0;
        float backTime = 0;
        float hideTime = 0;
        int coin = 0;
        /// The Derad that the thief and the dog bring back.
        int soulStone = 0;
        float runMin = 0;
        float runMax = 0;
        float runPer = 0;
        float attackPer = 0;
        float findPer = 0;
        std::int64_t payCoin = 0;
        std::int64_t paySoulStone = 0;
    };
    std::vector<Attribute> list;
};

/// By GuildHeroKinds.
struct GuildUpgradeData {
    struct Attribute {
        int key = 0;
        std::string word;
        /// For each level.
        float power = 0;
        std::int64_t payCoin = 0;
        std::int64_t paySoulStone = 0;
    };
    std::vector<Attribute> list;
};

struct TrainningDollData {
    struct Attribute {
        int key = 0;
        /// 1 for a doll that takes `bulletNum` hits, 2 for one that stands `timerNum` seconds.
        int type = 0;
        float coinPer = 0;
        float deradPer = 0;
        float soulStonePer = 0;
        float potionPer = 0;
        /// Multiplies the experience of an attack.
        float forcePer = 0;
        float bulletNum = 0;
        float timerNum = 0;
        float spawnPer = 0;
    };
    std::vector<Attribute> list;
};

/// Texts, whose ids are their rows.
struct LocalStringData {
    struct Attribute {
        int key = 0;
        std::string word;
    };
    std::vector<Attribute> list;
};

}  // namespace game
