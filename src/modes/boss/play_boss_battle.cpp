/*
 * Runs what the three kinds of boss battle share: the setup, the skill buttons, the spawning and
 * the end. OnCreate clears the hub's tallies and hands over to the init method of the kind whose
 * flag is set. WinGameCheck and GameEnd lead to the result, and both do nothing once gamePlaying
 * is false, so a battle ends once. OnHide clears the kind flags, so they have to be set again
 * before the next battle.
 */
#include "modes/boss/play_boss_battle.h"

#include <algorithm>

#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_object.h"
#include "battle/player/player.h"
#include "core/hub/data_manager.h"
#include "modes/results/boss_result_popups.h"

namespace game {
namespace {

constexpr float kBossCooldown = 120;
constexpr int kSoulStonesPerSkill = 100;
constexpr float kRaidExperienceBonus = 1.4f;
constexpr float kNearestLine = -2;
constexpr float kFarthestLine = -1;

void ResetTallies(DataManager& hub) {
    hub.bossBattleGetGold = 0;
    hub.bossBattleGetExp = 0;
    hub.bossBattleGetEgg = 0;
    hub.stageGetDerad = 0;
    hub.bossBattleDragonSpawnAble = true;
}

/// Soul stones whose skill stones would not fit stay as they are.
void ConvertSoulStones() {
    for (int kind = 0; kind < kSoulStoneCount; ++kind) {
        int& soulStones = Record().itemSoulStoneList.at(kind);
        const int room = kStackLimit - Record().itemSkillSoulStoneList.at(kind);
        // With 250 soul stones and ample room this makes 2 skill stones and leaves 50; with room
        // for only 1 it leaves 150.
        const int skills = std::min(soulStones / kSoulStonesPerSkill, room);
        // Covers both fewer than 100 soul stones and a full stack.
        if (skills <= 0) continue;
        soulStones -= skills * kSoulStonesPerSkill;
        Hub().AddItem(ItemKind::SkillSoulStone, kind, skills);
    }
}

std::vector<int> KindsInStock(const std::vector<int>& stock) {
    std::vector<int> kinds;
    for (int kind = 0; kind < kSoulStoneCount; ++kind) {
        if (stock.at(kind) > 0) kinds.push_back(kind);
    }
    return kinds;
}

int RaidExperience() {
    // Won or lost, a raid reports 1.4 times the experience tallied, so 1000 becomes 1400. The
    // tally itself is not changed.
    return ToInt32(static_cast<float>(Hub().bossBattleGetExp) * kRaidExperienceBonus);
}

}  // namespace

void PlayBossBattle::OnCreate() {
    DataManager& hub = Hub();
    hub.SetStageType(StageCurrent::PlayBoss);
    // Has to be set before the init methods run: the spawners loop only while it holds, and
    // StageStart returns at once without it.
    hub.gamePlaying = true;
    // Read before the raid starts, since SpawnBossMonster passes it on to the position bar.
    mBaseTime = hub.GetBossBattleData(EnemyRow::MainBoss)->timeMax;
    Record().bossWaitTime = kBossCooldown;
    Log::Info("{}", Record().bossWaitTime);
    if (Record().tutorialBossBattle == 0) Record().tutorialBossBattle = 1;

    const Vec3 heroPosition = hub.player->object().Position();
    hub.SetPartyHero(heroPosition);
    hub.SetGuildHero(heroPosition);
    ResetTallies(hub);

    if (hub.bossBattleBagic) {
        InitBagicMode();
    } else if (hub.bossBattleStage) {
        InitStageMode();
    } else if (hub.bossBattleDragon) {
        InitDragonMode();
    }
    // Comes before SelectStone, so that skill stones made just now can already appear as buttons.
    ConvertSoulStones();
    SelectStone();
}

/// Walking out of a raid loses it.
void PlayBossBattle::OnHide() {
    DataManager& hub = Hub();
    // If play is still on, neither WinGame nor LoseGame has run, so the loss is not counted twice.
    if (hub.gamePlaying && hub.bossBattleBagic) Increase(Record().bossBattleLoseNum);
    hub.bossBattleBagic = hub.bossBattleStage = hub.bossBattleDragon = false;
}

void PlayBossBattle::SelectStone() {
    // A copy, so that handing out buttons uses up no stones in the record. It still limits the
    // buttons: a kind with one stone gets at most one.
    std::vector<int> stock = Record().itemSkillSoulStoneList;
    for (const Ref<Object>& slot : ButtonRectTransformList) {
        const std::vector<int> kinds = KindsInStock(stock);
        // With fewer stones than slots, the remaining slots stay empty.
        if (kinds.empty()) return;
        // The draw is over kinds and not stones, so a large stock of one kind does not make it
        // likelier.
        const int kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
        Instantiate(ButtonObjectList.at(kind), *buttonParent).SetLocalPosition(slot->LocalPosition());
        --stock[kind];
    }
}

EnemyObject& PlayBossBattle::Spawn(int row, Vec3 position) {
    return *Instantiate(Hub().enemyManager->list.at(row), position).Find<EnemyObject>();
}

EnemyObject& PlayBossBattle::SpawnOnRoad(int row, float x) {
    return Spawn(row, {x, Random::Range(kNearestLine, kFarthestLine), 0});
}

void PlayBossBattle::WinGameCheck() {
    // Late siege waves send the main boss's row too, so the kind is checked before a win is given.
    if (Hub().gamePlaying && Hub().bossBattleBagic) WinGame();
}

void PlayBossBattle::GameEnd() {
    const DataManager& hub = Hub();
    if (!hub.gamePlaying) return;
    if (hub.bossBattleBagic) {
        LoseGame();
    } else if (hub.bossBattleStage) {
        StageEnd();
    } else if (hub.bossBattleDragon) {
        DragonEnd();
    }
}

void PlayBossBattle::WinGame() {
    Log::Info("승리!");
    // Stops the spawners and turns a later GameEnd into a no-op.
    Hub().gamePlaying = false;
    Increase(Record().bossClearNum);
    Increase(Record().bossBattlePWinNum);
    AdvanceQuests(Quests::BossWins);
    bossBattleClearPopupWindow->Win(Hub().bossBattleGetGold, RaidExperience());
}

void PlayBossBattle::LoseGame() {
    Log::Info("패배!");
    Hub().gamePlaying = false;
    bossBattleClearPopupWindow->Lose(Hub().bossBattleGetGold, RaidExperience());
    Increase(Record().bossBattleLoseNum);
}

// A siege has no win, so its end counts among the lost battles, whatever gold it brought.
// DragonEnd does the same for a hunt.
void PlayBossBattle::StageEnd() {
    Log::Info("스테이지 모드 종료!");
    Hub().gamePlaying = false;
    bossBattleStageClearPopUpWindow->GameEnd(Hub().bossBattleGetGold);
    Increase(Record().bossBattleLoseNum);
}

void PlayBossBattle::DragonEnd() {
    Log::Info("드래곤 모드 종료!");
    Hub().gamePlaying = false;
    bossBattleDragonClearPopUpWindow->GameEnd(Hub().bossBattleGetEgg);
    Increase(Record().bossBattleLoseNum);
}

}  // namespace game
