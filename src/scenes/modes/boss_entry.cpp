/*
 * Adds the boss battle's button to the row of modes, and the chooser it works with to the windows.
 * One `BtnBoss` on the button's object takes the presses of both: the button calls `ButtonDown`,
 * and each card calls the method for its own kind.
 */
#include "scenes/modes/boss_entry.h"

#include "modes/entry/btn_boss.h"
#include "scenes/modes/kind_chooser.h"
#include "scenes/modes/mode_button.h"
#include "texts/boss_battle.h"

namespace game {
namespace {

Object& AddChooser(Object& windows, BtnBoss& boss) {
    // The 3 matches the cards added below; change it along with them.
    const KindChooser chooser = AddKindChooser(windows, "Boss kinds", TextId::BossBattleTitle, 3);
    AddKindCard(chooser,
                {"modes/raid", kPeachTile, TextId::BossRaid, TextId::BossRaidSummary, {"icons/exp", "icons/gold"}},
                Calls(boss, "BossBattleBagic", &BtnBoss::BossBattleBagic));
    AddKindCard(chooser,
                {"modes/siege", kLilacTile, TextId::GateSiege, TextId::GateSiegeSummary, {"icons/derad", "icons/gold"}},
                Calls(boss, "BossBattleStage", &BtnBoss::BossBattleStage));
    AddKindCard(chooser, {"modes/hunt", kSkyTile, TextId::DragonHunt, TextId::DragonHuntSummary, {"icons/egg"}},
                Calls(boss, "BossBattleDragon", &BtnBoss::BossBattleDragon));
    return chooser.root;
}

}  // namespace

void AddBossEntry(const MainStage& stage) {
    const ModeButton entry =
        AddModeButton(stage.modes, Tone::Red, "icons/boss", TextId::BossButton, CountButtonType::bossBattle);
    auto& boss = entry.button.object().Add<BtnBoss>();
    // Set after the button is made, because the component that takes the press lives on the
    // button's own object.
    entry.OnPress(Calls(boss, "ButtonDown", &BtnBoss::ButtonDown));
    boss.countButton = entry.countButton;
    boss.EventWindow = AddChooser(stage.windows, boss);
    // Reads the field back, so the chooser must be assigned first.
    stage.loading.ExceptionPopupExit.push_back(boss.EventWindow);
}

}  // namespace game
