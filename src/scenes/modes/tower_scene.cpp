#include "scenes/modes/tower_scene.h"

#include "battle/bullets/party_bullet.h"
#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"
#include "modes/tower/play_princess.h"
#include "modes/tower/princess_clear_pop_up_window.h"
#include "scenes/modes/event_offers.h"
#include "scenes/modes/run_display.h"
#include "scenes/modes/tower_climb.h"
#include "scenes/modes/tower_windows.h"
#include "scenes/stage/enemies.h"

namespace game {
namespace {

/// Within reach of the tower, which stands in the middle of the field.
constexpr Vec3 kFeetAtTheWall{-5.8f, -2.9f, 0};
/// A gold wall makes its numbers two and a half times as large.
constexpr float kGoldScale = 0.6f;
/// In the sky over the hero, away from the gold that the walls pay.
constexpr Vec3 kFeverCryBesideTheTower{-6.3f, 1.75f, 0};

/// A pet strikes the wall directly. Its shot is only for show, and would fly on through the tower.
class ShotStop : public Component {
    void OnContact(Object& other) override {
        if (!other.Find<PartyBullet>()) return;
        Instantiate(Hub().GetParticleObject(EffectName::damage), other.Position());
        other.Destroy();
    }
};

void AddShotStop(Object& scene) {
    Object& stop = scene.AddChild("Shot stop");
    stop.Add<BoxTrigger>(Vec2(5, 10));
    stop.Add<ShotStop>();
}

void AddFloorDisplay(const Stage& stage, PlayPrincess& run) {
    Object& plate =
        AddImage(stage.hud, Place::At(Anchor::TopRight, {-16, -156}, {164, 56}), "ui/pill", kShade).object();
    AddImage(plate, Place::At(Anchor::Left, {-8, 2}, {66, 66}), "icons/tower");
    run.floorText = AddLabel(plate, Place::Fill({.left = 58, .right = 14}), OnColour(36).In(kGoldText));
    run.floorhpGuage = AddGauge(AddFieldPanel(stage.scene, {0, -3.05f, 0}, {520, 32}), Place::Fill(), GaugeColour::Red);
}

}  // namespace

void BuildTowerScene(Object& scene) {
    const Stage stage = AddStage(scene, {.place = "places/tower",
                                         .music = "music/tower",
                                         .heroFeet = kFeetAtTheWall,
                                         .goldScale = kGoldScale,
                                         .feverCry = kFeverCryBesideTheTower});
    AddBodyChangeTimer(stage.hud);
    AddShotStop(scene);

    Object& tower = scene.AddChild("Tower");
    auto& hit = tower.Add<SoundPlay>("hits/wall");
    auto& boom = tower.Add<SoundPlay>("hits/wall_break");
    auto& run = tower.Add<PlayPrincess>();
    run.hitSound = hit;
    run.boomSound = boom;
    run.objectList = WallTemplates();
    stage.player.playPrincess = run;
    stage.player.princessGameMode = true;

    run.timeCount = AddRunClock(stage.hud, Place::At(Anchor::TopRight, {-16, -88}, {164, 56}));
    AddFloorDisplay(stage, run);
    AddClimb(stage, run);
    AddTally(stage, Place::At(Anchor::Left, {36, -4}, {600, 54}), "icons/gold", [] { return Hub().goldWall; });
    AddTowerWindows(stage.windows, run);
    stage.loading.ExceptionPopup = {run.princessClearPopUpWindow->object()};
}

}  // namespace game
