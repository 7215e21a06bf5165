/*
 * Builds the tower's windows and connects them to the run. The help window and the result are
 * stored in PlayPrincess, while the ending is reached through the result's PrincessEnding. The
 * result has three outcomes, for a win, a hard win and a loss, each with its own prize line for
 * the component to fill.
 */
#include "scenes/modes/tower_windows.h"

#include "core/sound/sound_play.h"
#include "modes/tower/play_princess.h"
#include "modes/tower/princess_clear_pop_up_window.h"
#include "modes/tower/princess_ending_controllor.h"
#include "scenes/modes/gold_result_buttons.h"
#include "scenes/modes/help_window.h"
#include "scenes/start/night_backdrop.h"
#include "scenes/start/story_page.h"
#include "texts/start.h"
#include "texts/tower.h"

namespace game {
namespace {

constexpr int kEndingPageCount = 4;
constexpr HelpPage kHelp{TextId::TowerTitle,
                         {{{"modes/cracked_wall", TextId::TowerHelpWalls},
                           {"modes/golden_wall", TextId::TowerHelpGold},
                           {"modes/tower", TextId::TowerHelpPrincess}}}};

Object& AddEnding(Object& windows) {
    Object& screen = AddModalLayer(windows, "Ending");
    auto& ending = screen.Add<PrincessEndingControllor>();
    AddNightBackdrop(screen);
    for (int number = 0; number < kEndingPageCount; ++number) {
        const StoryPage page{.story = "ending",
                             .number = number,
                             .pageCount = kEndingPageCount,
                             .textId = TextId::EndingFirst + number,
                             .buttonTextId = number + 1 < kEndingPageCount ? TextId::IntroNext : TextId::EndingClose};
        Object& sheet = AddStoryPage(screen, page, Calls(ending, "ButtonDown", &PrincessEndingControllor::ButtonDown));
        sheet.Add<SoundPlay>("ui/card_flip").OnEnablePlay = true;
        ending.objectList.emplace_back(sheet);
    }
    AddSkipButton(screen, Calls(ending, "Skip", &PrincessEndingControllor::Skip));
    return screen;
}

/// A heap of gold over the line that says how much it is.
Text& AddPrize(Object& outcome) {
    Object& list = AddRewardList(outcome);
    // The heap of 110, a gap of 8 and the line of 54 take 172 of the well's 198 units.
    AddImage(list, Place::Centred({300, 110}), "modes/gold_heap");
    return AddRewardLine(list, "icons/gold");
}

PrincessClearPopUpWindow& AddResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Result");
    auto& result = window.root.Add<PrincessClearPopUpWindow>();
    result.WinObj = AddOutcome(window, {Mood::Triumph, TextId::TowerWonTitle, TextId::TowerWon, "princess/cheer_1"});
    result.WinObjHard =
        AddOutcome(window, {Mood::Triumph, TextId::TowerWonTitle, TextId::HardTowerWon, "princess/cheer_1"});
    result.LoseObj = AddOutcome(window, {Mood::Defeat, TextId::TowerLostTitle, TextId::TowerLost, "princess/idle_0"});
    // AddPrize builds inside an outcome, so the three outcome fields have to be set before they
    // are dereferenced here.
    result.WinGetCoinText = AddPrize(*result.WinObj);
    result.WinHardGetCoinText = AddPrize(*result.WinObjHard);
    result.loseGetCoinText = AddPrize(*result.LoseObj);
    AddGoldResultButtons(window, result);
    result.PrincessEnding = AddEnding(windows);
    return result;
}

}  // namespace

void AddTowerWindows(Object& windows, PlayPrincess& run) {
    run.princessPopUpWindow = AddHelpWindow<PrincessPopUpWindow>(windows, kHelp).object();
    // BuildTowerScene dereferences this field right after the call, to list the window as an
    // exception for loading.
    run.princessClearPopUpWindow = AddResult(windows);
}

}  // namespace game
