#include "core/hub/record_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <type_traits>

#include "core/ids.h"
#include "core/kinds.h"
#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "platform/keyboard/keyboard.h"
#include "platform/text/plain_text.h"
#include "save/record_layout.h"

namespace game {
namespace {

/// Far beyond play, and still safe to add to.
constexpr int kLargestCount = 1'000'000'000;
/// Rewards are summed level by level.
constexpr int kHighestLevel = 100'000;
/// Much more than this, and taking a second from a float no longer changes it.
constexpr float kLongestWait = 1'000'000;

struct Range {
    int lowest = 0;
    int highest = kLargestCount;
};

/// The integers whose range is not that of a plain count.
std::map<const int*, Range> SpecialRanges(const PlayerFields& record) {
    const Range weapons{0, record.itemWeaponNum - 1};
    const Range helmets{0, record.itemHelmetNum - 1};
    const Range sheilds{0, record.itemSheildNum - 1};
    const Range cloaks{0, record.itemCloakNum - 1};
    const Range upgrade{0, kMaxUpgradeLevel};
    // A finished tutorial has counted past its last step.
    const Range steps{0, record.tutorialView == 1 ? kLargestCount : kTutorialStepCount - 1};
    return {
        {&record.level, {0, kHighestLevel}},
        // Anything but 0 mutes the game.
        {&record.muteSound, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}},
        {&record.mountWeapon, weapons},
        {&record.buyHeightWeapon, weapons},
        {&record.mountHelmet, helmets},
        {&record.buyHeightHelmet, helmets},
        {&record.mountSheild, sheilds},
        {&record.buyHeightSheild, sheilds},
        {&record.mountCloak, cloaks},
        {&record.buyHeightCloak, cloaks},
        {&record.mountBody, {0, record.characterNum - 1}},
        {&record.petDragonNum, {PetId::None, record.dragonListNum - 1}},
        {&record.trainningDollCurModel, {-1, kDollCount - 1}},
        {&record.swordPower, upgrade},
        {&record.dirtyDance, upgrade},
        {&record.addCoin, upgrade},
        {&record.addRedPotion, upgrade},
        {&record.addBluePotion, upgrade},
        {&record.addGreenPotion, upgrade},
        {&record.addDeradPercent, upgrade},
        {&record.addSoulPercent, upgrade},
        {&record.addPotionPercent, upgrade},
        {&record.initPhoneLanguageType, {0, kLanguageCount - 1}},
        {&record.introViewCount, {0, kIntroPageCount - 1}},
        {&record.tutorialViewCount, steps},
    };
}

/// Gives the usable value nearest to one of the record's.
class Nearest {
public:
    explicit Nearest(const PlayerFields& record) : mRecord(record), mRanges(SpecialRanges(record)) {}

    int operator()(const int& value) const {
        const auto special = mRanges.find(&value);
        const Range range = special == mRanges.end() ? Range{} : special->second;
        return std::clamp(value, range.lowest, range.highest);
    }

    std::int64_t operator()(const std::int64_t& value) const {
        const bool capped = &value != &mRecord.exp;
        return std::clamp<std::int64_t>(value, 0, capped ? kCurrencyCap : std::numeric_limits<std::int64_t>::max());
    }

    float operator()(const float& value) const {
        if (!std::isfinite(value)) return 0;
        const bool isTime = &value != &mRecord.trainningDollCurHP && &value != &mRecord.forcePower;
        return isTime ? std::clamp(value, -kLongestWait, kLongestWait) : value;
    }

    bool operator()(bool value) const { return value; }
    /// The name, which was typed into the name field and is held to what the field takes, however it came back. One
    /// within the limit stays exactly as it is.
    std::string operator()(const std::string& value) const {
        constexpr int kLimit = platform::Keyboard::kLongestText;
        if (engine::CodePointsIn(value) <= kLimit) return value;
        return platform::LettersThatFit({}, value, kLimit);
    }

private:
    const PlayerFields& mRecord;
    std::map<const int*, Range> mRanges;
};

/// As the log says what a value was: a text by its length, since the longest are far too long to be read there.
template <class T>
std::string Shown(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return fmt::format("{} code points long", engine::CodePointsIn(value));
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace

void RepairRecord(PlayerFields& record) {
    const Nearest nearest(record);
    for (const RecordEntry& entry : EntriesOf(record)) {
        const auto repair = [&](auto* value) {
            const auto usable = nearest(*value);
            if (usable == *value) return;
            engine::Log::Warn("The record's {} cannot be {}, and is now {}", entry.key, Shown(*value), usable);
            *value = usable;
        };
        std::visit(repair, entry.value);
    }
}

}  // namespace game
