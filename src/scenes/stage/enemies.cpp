/*
 * Turns a table of walkers into enemy templates and builds the track that shows the bosses coming.
 * A walker's body carries the hit box, the EnemyObject and the overhead gauge, while a figure hung
 * below it plays the walk and flinches. The body's origin is `lift` above the feet, so the figure,
 * the hit box and the gauge are all placed by that one number. EnemyObject is joined to the rest
 * through its gauge image and its hit and death callbacks.
 */
#include "scenes/stage/enemies.h"

#include <array>

#include "battle/enemies/boss_pos.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_object.h"
#include "battle/enemies/hp_bar.h"
#include "core/names.h"
#include "engine/contacts/trigger.h"
#include "engine/ui/slider.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/flinch.h"
#include "scenes/stage/stage.h"

namespace game {
namespace {

// One row of the enemy table. `voice` is only a view, so it must name text that outlives the
// templates, as the literals in the table do.
struct Walker {
    std::string picture;
    const char* name;
    const char* tag;
    /// How far its origin is above its feet.
    float lift;
    /// Empty for an ordinary monster.
    std::string_view voice;
};

// Also the number of pictures that must exist, from monster_0 to monster_7. The bosses follow the
// monsters in the list, so a change here moves the index of each boss.
constexpr int kMonsterCount = 8;
/// A hit box reaches this far below the feet and at least this far above the origin, so that from any lane a walker
/// meets level shots, ground shots and a pet's.
constexpr float kReachBelow = 0.9f;
constexpr float kReachAbove = 1.8f;
/// The share of a picture's width that is body rather than horns, arms and tail.
constexpr float kSolidShare = 0.7f;

/// Sorts a figure by its feet, once its spawner has put it in its lane.
class SortsByFeet : public Component {
    void OnUpdate() override {
        // The figure hangs `lift` below its body's origin, so its own position is where the feet
        // are.
        const Vec3 feet = object().Position();
        object().SetPosition({feet.x, feet.y, DepthAt(feet.y)});
        // Once is enough while a walker keeps to its lane; one that changed lanes would have to be
        // set updating again.
        SetUpdating(false);
    }
};

/// Keeps a boss's gauge in the colour of what is left in it.
class GaugeTint : public Component {
    void OnShow() override { Start(Follow()); }
    Routine Follow() {
        const Ref<HpBar> gauge = object().Find<HpBar>();
        while (true) {
            co_await Seconds(HpBar::kTintSeconds);
            // The gauge is handed the fill it already shows, so this loop needs no link to the
            // enemy and leaves the length of the bar alone.
            gauge->SetHpBar(gauge->bar->Fill());
        }
    }
};

// The returned fill is the same image that HpBar holds, so what the enemy writes to it is what
// GaugeTint later reads back.
Image& AddBossGauge(Object& enemy, Vec3 place) {
    Object& panel = AddFieldPanel(enemy, place, {150, 20});
    Image& fill = AddGauge(panel, Place::Fill(), GaugeColour::Green);
    fill.sprite = LoadSprite("ui/pill");
    fill.colour = HpBar::kStartColour;
    panel.Add<HpBar>().bar = fill;
    panel.Add<GaugeTint>();
    panel.Add<StaysUnderTopBar>();
    return fill;
}

Image& AddMonsterGauge(Object& enemy, Vec3 place) {
    return AddGauge(AddFieldPanel(enemy, place, {72, 14}), Place::Fill(), GaugeColour::Red);
}

// The flinch scales the figure and not the body, so the hit box and the gauge keep their size
// during a squash. Its `hurt` and `animator` stay empty, which means that a struck walker blushes
// but never stops walking.
Flinch& AddWalkingFigure(Object& enemy, const Clip& walk, float lift) {
    Object& figure = AddAnimation(enemy, walk, {0, -lift, 0}).object();
    figure.Add<SortsByFeet>();
    auto& flinch = figure.Add<Flinch>();
    flinch.picture = figure.Find<Picture>();
    flinch.sound = figure.Add<SoundPlay>("hits/monster");
    return flinch;
}

Template WalkerTemplate(const Walker& walker) {
    // The voice doubles as the mark of a boss: it decides the pace of the walk, the size of the
    // death puff, the kind of gauge and whether there is a voice to play.
    const bool boss = !walker.voice.empty();
    const Clip walk = Looping(walker.picture + "/walk", boss ? 0.18f : 0.12f);
    const Template death = boss ? Puff(2, "hits/blast") : Puff(1, "hits/monster");
    return {walker.picture, [walker, boss, walk, death](Object& body) {
                // Only the first frame is measured, so the hit box and the gauge do not shift as
                // the walk plays.
                const Box picture = walk.frames.front()->box;
                const float width = picture.Size().x / kPictureUnitsPerWorldUnit * kSolidShare;
                // Measured from the body's origin: a picture that reaches 2.2 above its feet, with
                // a lift of 0.8, has its head at 1.4.
                const float head = picture.max.y / kPictureUnitsPerWorldUnit - walker.lift;
                // With that head at 1.4 the box still reaches up to 1.8, and down to -0.8 - 0.9 =
                // -1.7, which makes it 3.5 high.
                const Box solid{{-width / 2, -walker.lift - kReachBelow}, {width / 2, std::max(head, kReachAbove)}};
                body.SetTag(walker.tag);
                body.Add<BoxTrigger>(solid.Size(), solid.Centre());
                if (boss) body.Add<SoundPlay>(walker.voice);

                auto& enemy = body.Add<EnemyObject>(walker.name);
                const Vec3 overhead(0, head + 0.2f, 0);
                enemy.hpGuage = boss ? AddBossGauge(body, overhead) : AddMonsterGauge(body, overhead);
                enemy.onHit = Call(AddWalkingFigure(body, walk, walker.lift), &Flinch::Hit);
                // The position is read at the moment of death, since the walker has moved from
                // where it was made. The callback keeps a reference to the body, so it must not be
                // called once the body is gone.
                enemy.onDeath = [death, &body] { Instantiate(death, body.Position()); };
            }};
}

Template Marker(std::string_view head, float size) {
    return {"Marker", [head = LoadSprite(head), size](Object& marker) {
                // Fills whatever the marker is put into, so that the handle has the whole length
                // of the track to slide along.
                marker.Add<Rect>().SetPlace(Place::Fill());
                Image& handle = AddImage(marker, Place::Centred(Vec2(size)));
                handle.sprite = head;
                marker.Add<Slider>().handle = handle.object();
            }};
}

}  // namespace

EnemyManager& AddEnemyTemplates(Object& world) {
    std::vector<Walker> walkers;
    for (int row = 0; row < kMonsterCount; ++row) {
        walkers.push_back({fmt::format("enemies/monster_{}", row), EnemyName::Monster, Tag::Monster, 0.8f});
    }
    // Bosses must stay behind the monsters and in this order. The list then holds monsters at 0 to
    // 7, the sub-boss at 8, the main boss at 9 and the dragons at 10 to 12.
    walkers.insert(walkers.end(), {{"enemies/sub_boss", EnemyName::SubBoss, Tag::SubBoss, 1.4f, "voices/sub_boss"},
                                   {"enemies/main_boss", EnemyName::MainBoss, Tag::MainBoss, 2, "voices/boss"},
                                   {"enemies/dragon_0", EnemyName::Dragon1, Tag::Dragon1, 1.3f, "voices/dragon"},
                                   {"enemies/dragon_1", EnemyName::Dragon2, Tag::Dragon2, 1.3f, "voices/dragon"},
                                   {"enemies/dragon_2", EnemyName::Dragon3, Tag::Dragon3, 1.3f, "voices/dragon"}});
    auto& manager = world.Add<EnemyManager>();
    for (const Walker& walker : walkers) manager.list.push_back(WalkerTemplate(walker));
    return manager;
}

BossPos& AddBossTrack(Object& hud, const Place& place) {
    Object& track = AddImage(hud, place, "ui/gauge_back").object();
    AddImage(track, Place::At(Anchor::Left, {-30, 0}, {44, 44}), "icons/attack");
    auto& markers = track.Add<BossPos>();
    markers.mainBossSlider = Marker("enemies/main_boss/head", 56);
    markers.subBossSlider = Marker("enemies/sub_boss/head", 42);
    return markers;
}

}  // namespace game
