#pragma once

#include "core/prelude.h"

namespace game {

class BattlePopupWindow;
class BossBattleClearPopupWindow;
class BossBattleDragonClearPopUpWindow;
class BossBattleStageClearPopUpWindow;
class BossEnemyCount;
class BossPos;
class DoorEnemy;
class EnemyObject;
class SoundPlay;

/// The rows of the boss battle's table, which are also the places of its enemy templates. The monsters come first.
namespace EnemyRow {
enum : int { StrongestMonster = 7, SubBoss, MainBoss, CommonDragon, RareDragon, GreatDragon };
}

/// Runs a boss battle, of the kind that the hub's flags name. Any monster that reaches the hero ends it.
class PlayBossBattle : public Component {
public:
    Ref<BossPos> bossPoss;
    Ref<BossEnemyCount> bossEnemyCount;
    Ref<DoorEnemy> doorEnemy;
    /// The gate's gauge, and the part of it that shows what is left of the wave.
    Ref<Object> doorHPObject;
    Ref<Image> doorHp;

    /// The slots for skill buttons, a button for each SoulStone, and the parent that both share.
    std::vector<Ref<Object>> ButtonRectTransformList;
    std::vector<Template> ButtonObjectList;
    Ref<Object> buttonParent;

    // Each kind's help, result and music.
    Ref<BattlePopupWindow> battlePopupWindow;
    Ref<BattlePopupWindow> battlePopupWindowStage;
    Ref<BattlePopupWindow> battlePopupWindowDragon;
    Ref<BossBattleClearPopupWindow> bossBattleClearPopupWindow;
    Ref<BossBattleStageClearPopUpWindow> bossBattleStageClearPopUpWindow;
    Ref<BossBattleDragonClearPopUpWindow> bossBattleDragonClearPopUpWindow;
    Ref<SoundPlay> bgmBagic;
    Ref<SoundPlay> bgmStage;
    Ref<SoundPlay> bgmDragon;

    /// The main boss has died, which wins a raid.
    void WinGameCheck();
    /// A monster has reached the hero.
    void GameEnd();

private:
    // What the kinds share: play_boss_battle.cpp.
    void OnCreate() override;
    void OnHide() override;
    void SelectStone();
    void WinGame();
    void LoseGame();
    void StageEnd();
    void DragonEnd();
    static EnemyObject& Spawn(int row, Vec3 position);
    /// On a random line of the road.
    static EnemyObject& SpawnOnRoad(int row, float x);

    // The raid: basic_kind.cpp.
    void InitBagicMode();
    Routine SpawnMonster(int idx);
    Routine SpawnBossMonster(int idx, int num);

    // The gate siege: stage_kind.cpp.
    void InitStageMode();
    void StageStart();
    /// Uses up that much of the wave.
    void SetHP(int damage);
    void StageClear();
    Routine SpawnStageMonster(int idx);

    // The dragon hunt: dragon_kind.cpp.
    void InitDragonMode();
    Routine SpawnDragonMonster();
    void SendDragon();

    /// How a kind's music comes in.
    struct Fade {
        float volume;
        float step;
    };
    static constexpr Fade kSlowFade{100, 0.01f};
    static constexpr Fade kQuickFade{7, 1};
    /// Beyond the right edge of the widest screen.
    static constexpr float kEntranceX = 12.5f;

    /// The longest that the main boss can take to arrive.
    float mBaseTime = 0;
    /// The spawners of the present wave.
    std::vector<RoutineHandle> mColList;
    /// The gate is down, and the next wave has not begun.
    bool mStageReset = false;
    /// The size of the wave, and what is left of it.
    int mMaxMonster = 0;
    int mSpawnMonster = 0;
    /// Waves cleared.
    int mStageNum = 0;
    int mSpawnDragonNum = 0;
};

}  // namespace game
