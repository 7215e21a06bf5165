/*
 * Builds the dungeon's scene: a stage with a treasure monster to hit, a run clock, two tallies of
 * the haul, a help window and a result window. PlayDerad is the centre of it: the builder hands it
 * the clock and both windows, and the tallies ask it for the current haul through callbacks. The
 * monster is tied in separately, by wrapping the handler that it calls when it is hit.
 */
#include "scenes/modes/dungeon_scene.h"

#include "battle/enemies/enemy_object.h"
#include "core/languages/local_text.h"
#include "core/names.h"
#include "modes/dungeon/derad_clear_pop_up_window.h"
#include "modes/dungeon/play_derad.h"
#include "scenes/modes/event_offers.h"
#include "scenes/modes/help_window.h"
#include "scenes/modes/result_window.h"
#include "scenes/modes/run_display.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/enemies.h"
#include "texts/dungeon.h"
#include "texts/mode_windows.h"

namespace game {
namespace {

// The title is the same text as the caption of the dungeon's entry button, so changing that text
// changes both.
constexpr HelpPage kHelp{TextId::DungeonButton,
                         {{{"enemies/treasure/hit", TextId::DungeonHelpTap},
                           {"modes/loot", TextId::DungeonHelpLoot},
                           {"modes/relics", TextId::DungeonHelpRelic}}}};

/// Each hit sends a spray of chips out of its mouth, around the piece of loot that it really drops.
void AddMonster(Object& scene) {
    EnemyObject& monster = AddTreasureMonster(scene);
    ParticleEmitter::Settings chips = Debris({LoadSprite("icons/derad"), LoadSprite("effects/star")}, 5, 0.36f, 11);
    chips.direction = {50, 130};
    chips.area = {1.6f, 0.4f};
    // Worked out once, while the scene is built, and captured by value: the spray keeps coming
    // from this point even if the monster is moved later.
    const Vec3 mouth = monster.object().Position() + Vec3(0, 1.2f, 0);
    // The monster has one handler, so the old one is copied into the new one and called first;
    // without that copy the spray would replace the reaction that AddTreasureMonster set up. Every
    // hit makes its own copy of the spray, so quick hits don't cut each other's chips short.
    monster.onHit = [flinch = monster.onHit, spray = Burst(chips), mouth] {
        flinch();
        Instantiate(spray, mouth);
    };
}

DeradClearPopUpWindow& AddResult(Object& windows) {
    const ResultWindow window = AddResultWindow(windows, "Result");
    auto& result = window.root.Add<DeradClearPopUpWindow>();
    AddOutcome(window, {Mood::Triumph, TextId::DungeonOverTitle, TextId::DungeonOver, "modes/haul"}).Show();

    Object& list = AddRewardList(window.body);
    result.deradText = AddRewardLine(list, "icons/derad");
    result.soulStoneText = AddRewardLine(list, "stones/2");
    Object& relic = AddRewardLine(list, "pickups/relic").object();
    relic.Add<LocalText>(TextId::DungeonRelic);
    // The wording of this line is fixed, so the window keeps the object around the text and not a
    // label to fill in.
    result.relicStoneText = relic.parent();

    AddLeaveButton(window, LoadsScene(SceneName::Main)).caption.object().Add<LocalText>(TextId::ResultLeave);
    return result;
}

}  // namespace

void BuildDungeonScene(Object& scene) {
    const Stage stage = AddStage(scene, {.place = "places/dungeon", .music = "music/dungeon"});
    AddMonster(scene);
    AddBodyChangeTimer(stage.hud);

    auto& run = scene.AddChild("Dungeon").Add<PlayDerad>();
    run.timeCount = AddRunClock(stage.hud, Place::At(Anchor::Top, {0, -70}, {180, 68}));
    // Capturing run by reference refers to the component itself and not to a local variable, so
    // the callback outlives this function. It is valid for as long as the "Dungeon" object exists.
    AddTally(stage, Place::At(Anchor::Left, {36, -4}, {280, 54}), "icons/derad", [&run] { return run.Haul().derad; });
    AddTally(stage, Place::At(Anchor::Left, {360, -4}, {280, 54}), "stones/2",
             [&run] { return run.Haul().soulStones; });
    run.DeradPopUpWindow = AddHelpWindow<DeradPopUpWindow>(stage.windows, kHelp).object();
    // Has to come before the loading screen's list below, which reaches the window through this
    // field.
    run.deradClearPopUpWindow = AddResult(stage.windows);
    stage.loading.ExceptionPopup = {run.deradClearPopUpWindow->object()};
}

}  // namespace game
