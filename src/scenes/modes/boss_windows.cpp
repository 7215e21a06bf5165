/*
 * Builds the help and result windows for the three kinds of boss battle and stores them in the
 * battle's fields. The help windows share one page layout and differ in title, goal and the method
 * their press calls. Each result window gets its own popup component on its root, whose labels are
 * filled in here, while the leave and video buttons are wired through the common
 * `BossResultPopup`.
 */
#include "scenes/modes/boss_windows.h"

#include "core/languages/local_text.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/results/boss_result_popups.h"
#include "scenes/modes/help_window.h"
#include "scenes/modes/result_window.h"
#include "texts/boss_battle.h"
#include "texts/mode_windows.h"

namespace game {
namespace {

/// The kinds differ only in their goal.
HelpPage BossHelp(int titleId, HelpPage::Step goal) {
    // The goal is the second of three steps, between tapping and skills, which are the same for
    // each kind.
    return {titleId,
            {{{"modes/tap_to_attack", TextId::BossHelpTap}, goal, {"modes/stones_to_skills", TextId::BossHelpSkills}}}};
}

// Takes the base class, so that the three result windows can share it; the presses call methods on
// the popup that is passed in.
void AddResultButtons(const ResultWindow& window, BossResultPopup& popup) {
    const ResultButton leave = AddLeaveButton(window, Calls(popup, "ExitReward", &BossResultPopup::ExitReward));
    leave.caption.object().Add<LocalText>(TextId::ResultLeave);

    const ResultButton video = AddVideoButton(window, Calls(popup, "showAds", &BossResultPopup::showAds));
    popup.videoButton = video.button;
    popup.buttonText = video.caption;
    // Depends on the icon being the button's first child. Another child put before it would make
    // this find the wrong picture or none.
    popup.buttonIcon = video.button.object().Child(0).Find<Image>();
    // This look and icon are only handed over. Nothing here applies them, so the button starts
    // with its video look.
    popup.collectLook = LookOf(Tone::Green);
    popup.collectIcon = LoadSprite("icons/gift");
}

BossBattleClearPopupWindow& AddRaidResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Raid result");
    auto& popup = window.root.Add<BossBattleClearPopupWindow>();
    // A raid can be won or lost, so both outcomes are built and kept in fields, and neither is
    // shown here.
    popup.titleSuccessText = AddOutcome(window, {Mood::Triumph, TextId::ResultVictory, TextId::BossRaidWon});
    popup.titleFailText =
        AddOutcome(window, {Mood::Defeat, TextId::ResultDefeat, TextId::BossRaidLost, "modes/broken_sword"});
    Object& rewards = AddRewardList(window.body);
    popup.forceText = AddRewardLine(rewards, "icons/exp");
    popup.goldText = AddRewardLine(rewards, "icons/gold");
    AddResultButtons(window, popup);
    return popup;
}

BossBattleStageClearPopUpWindow& AddSiegeResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Siege result");
    auto& popup = window.root.Add<BossBattleStageClearPopUpWindow>();
    // A siege has a single outcome, so it is shown at once and the popup needs no field for it.
    AddOutcome(window, {Mood::Triumph, TextId::GateSiegeOver, TextId::GateSiegeSpoils, "modes/broken_gate"}).Show();
    Object& rewards = AddRewardList(window.body);
    popup.deradText = AddRewardLine(rewards, "icons/derad");
    popup.goldText = AddRewardLine(rewards, "icons/gold");
    AddResultButtons(window, popup);
    return popup;
}

BossBattleDragonClearPopUpWindow& AddHuntResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Hunt result");
    auto& popup = window.root.Add<BossBattleDragonClearPopUpWindow>();
    AddOutcome(window, {Mood::Triumph, TextId::DragonHuntOver, TextId::DragonHuntSpoils, "modes/clutch"}).Show();
    // The list itself stays empty. Its parent is the well around it, and the eggs get a larger
    // line of their own there in place of the usual reward lines.
    Object& well = *AddRewardList(window.body).parent();
    Object& line = AddElement(well, "Eggs", Place::Centred({340, 120}, {46, 0}));
    popup.EggImg = AddImage(line, Place::Centred({100, 110}), "eggs/plain").object();
    popup.eggText = AddLabel(line, Place::Fill(), OnColour(56).In(kGoldText));
    AddResultButtons(window, popup);
    return popup;
}

}  // namespace

void AddBossHelp(Object& windows, PlayBossBattle& battle) {
    using Popup = BattlePopupWindow;
    // With no method passed, there is nothing to deduce the component's type from, so it is named
    // here. The other two calls pass a method of the same class for their own kind.
    battle.battlePopupWindow =
        AddHelpWindow<Popup>(windows, BossHelp(TextId::BossRaid, {"modes/raid", TextId::BossHelpKing}));
    battle.battlePopupWindowStage =
        AddHelpWindow(windows, BossHelp(TextId::GateSiege, {"modes/broken_gate", TextId::BossHelpGate}),
                      "ButtonDownStage", &Popup::ButtonDownStage);
    battle.battlePopupWindowDragon =
        AddHelpWindow(windows, BossHelp(TextId::DragonHunt, {"modes/three_dragons", TextId::BossHelpDragons}),
                      "ButtonDownDragon", &Popup::ButtonDownDragon);
}

void AddBossResults(Object& windows, PlayBossBattle& battle) {
    // The fields must be set before anything reads the windows through the battle, as the scene's
    // builder does right after this call.
    battle.bossBattleClearPopupWindow = AddRaidResult(windows);
    battle.bossBattleStageClearPopUpWindow = AddSiegeResult(windows);
    battle.bossBattleDragonClearPopUpWindow = AddHuntResult(windows);
}

}  // namespace game
