#pragma once

#include "core/prelude.h"
#include "engine/ui/rect.h"

namespace game {

class BossPos;
class DoorEnemy;
class EnemyManager;
class EnemyObject;

/// Gives a stage's "WD" object the boss battle's thirteen enemies: eight monsters, the sub-boss, the main boss and
/// three dragons. Their origins are in their middles, so that they stand on the ground at the heights they are sent at.
EnemyManager& AddEnemyTemplates(Object& world);
/// The gate of a siege.
DoorEnemy& AddDoor(Object& scene, Vec3 feet);
/// The track of the coming bosses, which slide from its right end to its left. About 20 high.
BossPos& AddBossTrack(Object& hud, const Place& place);

/// The tower's floors: three of stone, one of gold, and the top with its hidden princess. Each is a SortingGroup.
std::vector<Template> WallTemplates();

/// Where shots of all three kinds find the treasure monster.
inline constexpr Vec3 kTreasureFeet{4.2f, -2.6f, 0};
EnemyObject& AddTreasureMonster(Object& scene, Vec3 feet = kTreasureFeet);

}  // namespace game
