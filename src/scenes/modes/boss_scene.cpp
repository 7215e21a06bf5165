/*
 * Builds the boss battle's scene around one `PlayBossBattle`, which holds the gate, track,
 * counters, gauges, skill sockets, windows and music that the helpers make. The parts for all
 * three kinds of battle are built up front, whichever is played. Some steps read fields that
 * earlier ones fill, so the controller is made before the helpers that take it, and the result
 * windows before the list that names them.
 */
#include "scenes/modes/boss_scene.h"

#include "battle/enemies/boss_pos.h"
#include "battle/enemies/door_enemy.h"
#include "battle/player/player.h"
#include "core/sound/sound_play.h"
#include "modes/boss/boss_enemy_count.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/results/boss_result_popups.h"
#include "scenes/kit/kit.h"
#include "scenes/modes/boss_windows.h"
#include "scenes/modes/event_offers.h"
#include "scenes/skills/skill_buttons.h"
#include "scenes/stage/enemies.h"
#include "scenes/stage/stage.h"

namespace game {
namespace {

constexpr Vec3 kGateFeet{6.3f, -1.75f, 0};
constexpr int kSkillSlots = 7;
constexpr float kSlotGap = 9;

void AddSkillSlots(const Stage& stage, PlayBossBattle& battle) {
    Object& parent = AddElement(stage.bar, "Skills", Place::LeftStrip(0, kBarFreeWidth));
    for (int i = 0; i < kSkillSlots; ++i) {
        // Each step is a button's width and the gap of 9, so the first socket starts at 14 and the
        // second at 23 plus one width.
        const float x = 14 + static_cast<float>(i) * (kSkillButtonSize.x + kSlotGap);
        Image& socket = AddImage(parent, Place::At(Anchor::Left, {x, -4}, kSkillButtonSize), "modes/skill_socket");
        battle.ButtonRectTransformList.emplace_back(socket.object());
    }
    battle.buttonParent = parent;
    // The sockets only mark places, from left to right. The battle gets them with a parent and the
    // templates, and no button is put into a socket here.
    battle.ButtonObjectList = SkillButtonTemplates();
}

BossEnemyCount& AddEnemyCount(Object& hud) {
    Object& plate = AddImage(hud, Place::At(Anchor::Top, {0, -70}, {300, 50}), "ui/pill", kShade).object();
    auto& count = plate.Add<BossEnemyCount>();
    count.countEnemyText = AddLabel(plate, Place::Fill({.left = 18, .right = 18}), OnColour(30));
    // Both labels lie on the same plate. Uneven margins of 60 and 40 move this one 10 to the right
    // of the middle, to make room for the egg.
    count.countEggText = AddLabel(plate, Place::Fill({.left = 60, .right = 40}), OnColour(34).In(kGoldText));
    count.eggImg = AddImage(plate, Place::At(Anchor::Left, {-8, 2}, {70, 70}), "icons/egg");
    return count;
}

void AddGateGauge(Object& hud, PlayBossBattle& battle) {
    battle.doorHp = AddGauge(hud, Place::At(Anchor::Top, {0, -128}, {420, 28}), GaugeColour::Violet);
    // `AddGauge` returns only the part that fills. Its parent is the whole gauge, so showing or
    // hiding that takes the trough and the icon below along.
    battle.doorHPObject = battle.doorHp->object().parent();
    AddImage(*battle.doorHPObject, Place::At(Anchor::Left, {-40, 4}, {56, 56}), "icons/boss_stage");
}

/// Silent until the battle fades it in.
SoundPlay& AddMusic(Object& world, std::string_view name) {
    auto& music = world.Add<SoundPlay>(name);
    music.IsBGM = true;
    music.Volume = 0;
    return music;
}

}  // namespace

void BuildBossScene(Object& scene) {
    // No music is named here, since the battle gets three tracks of its own further down.
    const Stage stage = AddStage(scene, {.place = "places/battlefield"});
    AddEnemyTemplates(stage.world);
    DoorEnemy& gate = AddDoor(scene, kGateFeet);

    auto& battle = scene.AddChild("Boss battle").Add<PlayBossBattle>();
    stage.player.playBossBattle = battle;
    battle.doorEnemy = gate;
    battle.bossPoss = AddBossTrack(stage.hud, Place::At(Anchor::Top, {0, -104}, {420, 20}));
    battle.bossEnemyCount = AddEnemyCount(stage.hud);
    AddGateGauge(stage.hud, battle);
    AddSkillSlots(stage, battle);
    AddBodyChangeTimer(stage.hud);
    AddBossHelp(stage.windows, battle);
    AddBossResults(stage.windows, battle);
    // Follows `AddBossResults`, which sets the three windows that are dereferenced here.
    stage.loading.ExceptionPopup = {battle.bossBattleClearPopupWindow->object(),
                                    battle.bossBattleStageClearPopUpWindow->object(),
                                    battle.bossBattleDragonClearPopUpWindow->object()};
    // The three tracks are components of the same object, so these fields are what tells them
    // apart.
    battle.bgmBagic = AddMusic(stage.world, "music/boss_basic");
    battle.bgmStage = AddMusic(stage.world, "music/boss_stage");
    battle.bgmDragon = AddMusic(stage.world, "music/boss_dragon");
}

}  // namespace game
