#pragma once

#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_object.h"
#include "scenes/stage/enemies.h"
#include "support/training.h"

namespace game {

// Rows of the boss battle's table.
inline constexpr int kSubBoss = 8;
inline constexpr int kMainBoss = 9;
inline constexpr int kGreatDragon = 12;

/// Runs a builder on a new object of the running scene.
inline Object& Build(const std::function<void(Object&)>& build) {
    return Instantiate(Template("Test", build));
}

/// The training ground without its doll, as a field for the other enemies.
inline Game OnAnEmptyField(platform::PreferenceEntries record = {}) {
    Game game = AtTheDoll(std::move(record));
    game.Find<EnemyObject>()->object().Hide();
    Hub().enemyManager = Build([](Object& world) { AddEnemyTemplates(world); }).Find<EnemyManager>();
    return game;
}

inline EnemyObject& Send(int row, std::int64_t hp, Vec3 place = {8, -1.5f, 0}) {
    EnemyObject& enemy = *Instantiate(Hub().enemyManager->list.at(row), place).Find<EnemyObject>();
    enemy.SetHP(hp);
    return enemy;
}

}  // namespace game
