/*
 * Builds the achievements window: a card for each entry of the table, and below them a gauge of
 * how many are unlocked. One pass over the table asks the services about each entry, adds its card
 * and counts it, so the cards and the gauge agree.
 */
#include <array>

#include "core/gpgs_ids.h"
#include "core/hub/data_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/services/game_services/service_screens.h"
#include "services/game_services/gpg_manager.h"
#include "texts/game_services.h"

namespace game {
namespace {

struct Achievement {
    // What ServiceId turns into the id that the services know. The player sees the text from
    // TextId instead.
    const char* name;
    const char* icon;
};

/// In the order of their texts.
constexpr std::array<Achievement, 8> kAchievements{{
    {GPGSIds::achievement_boss_battle_first_victory, "icons/boss"},
    {GPGSIds::achievement_6_hours_of_warrior_training, "icons/clock"},
    {GPGSIds::achievement_successful_rescue_princess, "icons/tower"},
    {GPGSIds::achievement_500_underground_dungeons, "icons/dungeon"},
    {GPGSIds::achievement_pvp_individual_win_100_times, "icons/duel"},
    {GPGSIds::achievement_win_100_pvp_guilds, "icons/guild"},
    {GPGSIds::achievement_reincarnation_10_times, "icons/rebirth"},
    {GPGSIds::achievement_reincarnation_50_times, "icons/trophy"},
}};

// The state changes the tile, the strength of the icon, the ink of the name and the badge, but a
// locked card still tells its task.
void AddAchievement(Object& grid, int index, bool unlocked) {
    Object& card = AddCard(grid, Place::Fill());
    Object& tile = AddTile(card, Place::LeftStrip(11, 82, 11), unlocked ? kGoldText : kGreyTile);
    AddImage(tile, Place::Centred({68, 68}), kAchievements.at(index).icon).object().opacity = unlocked ? 1 : 0.5f;
    // Index 2 takes the third name and the third task, so each of the two runs of ids must be
    // without gaps.
    AddLabel(card, Place::At(Anchor::TopLeft, {106, -14}, {306, 38}),
             OnParchment(26).Left().In(unlocked ? kGreenInk : kInk), TextId::AchievementNameFirst + index);
    AddLabel(card, Place::At(Anchor::TopLeft, {106, -54}, {306, 32}), OnParchment(20).Left().In(kFaintInk),
             TextId::AchievementTaskFirst + index);
    AddImage(card, Place::At(Anchor::Right, {-16, 0}, {46, 46}), unlocked ? "icons/check" : "icons/lock");
}

}  // namespace

void BuildAchievements(Object& root, platform::LocalGameServices& services) {
    const Window window = AddServiceWindow(root, services);
    AddTitle(window, 400).Set(Word(TextId::AchievementsTitle));
    // Eight cards in two columns make four rows, and 4 * 104 + 3 * 10 is just the 446 of this
    // strip. A ninth card would not fit.
    auto& grid = AddElement(window.body, "Grid", Place::TopStrip(4, 446)).Add<GridLayout>();
    grid.axis = Axis::Vertical;
    grid.lines = 2;
    grid.cellSize = {480, 104};
    grid.spacing = {12, 10};

    constexpr int kCount = kAchievements.size();
    int unlockedCount = 0;
    for (int index = 0; index < kCount; ++index) {
        const bool unlocked = services.IsUnlocked(ServiceId(kAchievements.at(index).name));
        AddAchievement(grid.object(), index, unlocked);
        unlockedCount += unlocked ? 1 : 0;
    }
    const Place footer = Place::BottomStrip(4, 38, 160);
    // Without the cast, 3 of 8 would be divided as whole numbers and give 0 instead of 0.375.
    AddGauge(window.body, footer, GaugeColour::Gold).SetFill(static_cast<float>(unlockedCount) / kCount);
    AddLabel(window.body, footer, OnColour(23)).Set(fmt::format("{} / {}", unlockedCount, kCount));
}

}  // namespace game
