/*
 * Builds the enemies that stay where they are put: a door, the tower's walls and a treasure
 * monster. Each is an object to which pictures, sounds and particles are added, and its enemy
 * component is then handed references to the parts it has to switch. The door and the monster go
 * straight into a scene, at a depth taken from their feet, while the walls come back as templates
 * whose builder runs on the object it is given.
 */
#include "battle/enemies/door_enemy.h"
#include "battle/enemies/enemy_object.h"
#include "battle/enemies/wall_parts.h"
#include "core/names.h"
#include "engine/contacts/trigger.h"
#include "modes/tower/princess.h"
#include "scenes/kit/panel.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/enemies.h"
#include "scenes/stage/flinch.h"
#include "scenes/stage/stage.h"
#include "texts/tower.h"

namespace game {
namespace {

ParticleEmitter::Settings Rubble(int count, Vec2 area) {
    ParticleEmitter::Settings rubble = Debris({LoadSprite("effects/rubble")}, count, 0.5f, 9);
    rubble.area = area;
    return rubble;
}

/// With her chamber, which covers the wall. Hidden, since the lower floors may be made from her template too.
Object& AddPrincess(Object& wall) {
    // The picture carries her place in a mark, and both her animation and the cry for help are set
    // from it, the cry 1 to the right and 1.25 up.
    const Sprite chamber = LoadSprite("tower/top");
    const Vec3 alcove = chamber.MarkAt("princess").position;
    auto& princess = wall.AddChild("Princess").Add<Princess>();
    princess.object().Hide();
    princess.object().Add<SpriteRenderer>(chamber);
    princess.princessImg = AddAnimation(princess.object(), Looping("princess/idle", 0.4f), alcove, 1).object();

    Object& call = princess.object().AddChild("Call", alcove + Vec3(1, 1.25f, 0));
    Object& bubble = AddImage(AddFieldPanel(call, {}, {84, 36}, 2), Place::Fill(), "ui/bubble").object();
    AddLabel(bubble, Place::Fill({8, 2, 8, 2}), OnParchment(19).In(kRedInk), TextId::PrincessCall);
    princess.helpImg = call;
    return princess.object();
}

Template WallTemplate(std::string_view picture, const char* name, bool withPrincess = false) {
    // Pictures and burst are loaded once, as the template is made, and captured by value for its
    // builder. The name is captured as a bare pointer, so it must outlive the template.
    return {std::string(picture), [name, withPrincess, sprite = LoadSprite(picture), cracks = LoadFrames("tower/crack"),
                                   collapse = Burst(Rubble(22, {8, 3}))](Object& wall) {
                wall.Add<SortingGroup>();
                wall.Add<SpriteRenderer>(sprite);
                auto& enemy = wall.Add<EnemyObject>(name);
                // The handler has its own copy of the burst but only a reference to the wall, so
                // it must not outlive the wall.
                enemy.onDeath = [collapse, &wall] { Instantiate(collapse, wall.Position()); };
                if (withPrincess) enemy.princess = AddPrincess(wall);
                enemy.brokenWall = wall.Add<BrokenWall>();
                // One child for each frame, listed in the order of the frames.
                for (const Sprite& crack : cracks) {
                    enemy.brokenWall->list.emplace_back(wall.AddChild("Crack").Add<SpriteRenderer>(crack).object());
                }
            }};
}

}  // namespace

DoorEnemy& AddDoor(Object& scene, Vec3 feet) {
    // Feet at y -2.5 give z 0, as for the hero, and feet at -1 give 1.5: the higher the feet, the
    // greater the z.
    Object& gate = scene.AddChild("Gate", {feet.x, feet.y, DepthAt(feet.y)});
    auto& door = gate.Add<DoorEnemy>();
    door.bagicObject = AddSprite(gate, "door/whole").object();

    Object& ruin = AddSprite(gate, "door/broken").object();
    ruin.Add<SoundPlay>("hits/door").OnEnablePlay = true;
    ruin.AddChild("Rubble", {0, 2, 0}).Add<ParticleEmitter>(Rubble(24, {3, 3}), Order::Effects);
    ruin.Hide();
    door.DeathObject = ruin;

    // A hundredth less in z than the gate, as if its feet were a little lower, so that the motes
    // do not share the door's depth.
    auto& motes = gate.AddChild("Motes", {0, 1, -0.01f}).Add<ParticleEmitter>(Twinkles({1.6f, 1.8f}, 14));
    motes.colour = kVioletText;
    motes.object().Hide();
    door.ParticleObject = motes.object();
    return door;
}

std::vector<Template> WallTemplates() {
    return {WallTemplate("tower/wall_0", EnemyName::Wall), WallTemplate("tower/wall_1", EnemyName::Wall),
            WallTemplate("tower/wall_2", EnemyName::Wall), WallTemplate("tower/gold_wall", EnemyName::GoldWall),
            WallTemplate("tower/wall_3", EnemyName::Wall, true)};
}

EnemyObject& AddTreasureMonster(Object& scene, Vec3 feet) {
    // Its origin is in its mouth, above which the loot appears.
    constexpr Vec3 kMouth{0, 2.6f, 0};
    // The origin is lifted to the mouth, and the animation below is moved back by as much. With
    // feet at -2.5 the origin is at 0.1 and the picture at -2.5 again. The depth still comes from
    // the feet, as the mouth adds no z.
    Object& monster = scene.AddChild("Treasure monster", Vec3(feet.x, feet.y, DepthAt(feet.y)) + kMouth);
    monster.SetTag(Tag::StaticMonster);
    monster.Add<BoxTrigger>(Vec2(2.4f, 4.8f), Vec2(0, -0.6f));
    monster.Add<SoundPlay>("hits/treasure");

    Animator& idle = AddAnimation(monster, Looping("enemies/treasure/idle", 0.45f), -kMouth);
    // It goes on the child that carries the picture, and takes picture and animator from that same
    // object. The enemy's onHit sets it off.
    auto& flinch = idle.object().Add<Flinch>();
    flinch.picture = idle.object().Find<Picture>();
    flinch.animator = idle;
    flinch.hurt = LoadSprite("enemies/treasure/hit");
    flinch.squash = 0.07f;
    monster.Add<ParticleEmitter>(Twinkles({3, 3.5f}, 5), Order::Effects).colour = kGoldText;

    auto& enemy = monster.Add<EnemyObject>(EnemyName::Treasure);
    enemy.onHit = Call(flinch, &Flinch::Hit);
    return enemy;
}

}  // namespace game
