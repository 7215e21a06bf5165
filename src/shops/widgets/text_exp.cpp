/*
 * Turns experience into levels and draws the gauge. Load spends the experience of the record level
 * by level, with LevelUp doing what goes with each, and then shows what is left against the next
 * requirement.
 */
#include "shops/widgets/text_exp.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

/// After this many level-ups the weapon glows.
constexpr int kLevelUpsForWeaponEffect = 255;

/// Each step is rounded to single precision, which is a part of the rule.
std::int64_t NextRequirement(std::int64_t requirement, int levelLeft) {
    return ToInt64(static_cast<float>(requirement) + Hub().GetForceData(levelLeft).addForceLv);
}

}  // namespace

std::int64_t LevelUpRequirement(int level, int rebirth) {
    std::int64_t requirement = Hub().GetForceData(rebirth).addForce;
    // Leaving level 2 takes the rebirth row's addForce plus the addForceLv of rows 0 and 1.
    for (int below = 0; below < level; ++below) requirement = NextRequirement(requirement, below);
    return requirement;
}

void TextExp::Load() {
    SavePlayerNewData& record = Record();
    std::int64_t requirement = record.level < kMaxLevel ? Requirement(record.level, record.rebirth) : 0;
    // Experience equal to the requirement is not enough: at 100 / 100 the gauge is full and the
    // level stays.
    while (record.level < kMaxLevel && record.exp > requirement) {
        record.exp -= requirement;
        // Comes before LevelUp because it needs the level being left: going from 4 to 5 adds row
        // 4, as LevelUpRequirement does for level 5.
        requirement = NextRequirement(requirement, record.level);
        LevelUp();
    }

    if (record.level >= kMaxLevel) {
        imageGuage->SetFill(1);
        textExp->Set("Max Level");
    } else {
        imageGuage->SetFill(static_cast<float>(record.exp) / static_cast<float>(requirement));
        textExp->Set(AddingCommaToNumber(record.exp) + " / " + AddingCommaToNumber(requirement));
    }
}

std::int64_t TextExp::Requirement(int level, int rebirth) {
    if (level != mLast.level || rebirth != mLast.rebirth) mLast = {level, rebirth, LevelUpRequirement(level, rebirth)};
    return mLast.requirement;
}

void TextExp::LevelUp() {
    SavePlayerNewData& record = Record();
    ++record.level;
    // The counter stops at 255, and the next level-up after that sets the flag.
    if (record.accForce >= kLevelUpsForWeaponEffect) {
        record.weaponEffectAble = true;
    } else {
        ++record.accForce;
    }
    AdvanceQuests(Quests::LevelUps);
    if (mTextLv) mTextLv->Load();
}

}  // namespace game
