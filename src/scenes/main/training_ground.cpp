/*
 * Builds the scenery and the dolls of the training ground and wires them to one `PlayMain`. The
 * dolls, bubbles and burst are made once and hidden, and the controller gets references to them,
 * along with the gauge and the hero's talk. Hits and landings are handled by callbacks set here,
 * which spawn their effects at the fixed feet and chest positions. The player is linked back to
 * the controller at the end.
 */
#include "scenes/main/training_ground.h"

#include "battle/enemies/enemy_object.h"
#include "battle/player/player.h"
#include "battle/player/player_talk.h"
#include "battle/training/doll_ani.h"
#include "battle/training/play_main.h"
#include "core/ids.h"
#include "core/languages/local_pictures.h"
#include "core/languages/local_text.h"
#include "core/names.h"
#include "engine/contacts/trigger.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/flinch.h"
#include "services/animation/removers.h"
#include "texts/stage.h"

namespace game {
namespace {

/// Here the arcing shots come down on it, and the level and ground shots still reach it.
constexpr Vec3 kDollFeet{3.9f, -2.6f, DepthAt(-2.6f)};
// At a height of -0.5 (-2.6 and 2.1 more); both the straw of a hit and the final burst start here.
constexpr Vec3 kDollChest = kDollFeet + Vec3(0, 2.1f, 0);

/// Crosses the sky for ever.
class Cloud : public Component {
public:
    explicit Cloud(float speed) : mSpeed(speed) {}

private:
    /// Out of sight on the widest screen.
    static constexpr float kEdge = 14;

    void OnUpdate() override {
        Vec3 place = object().LocalPosition();
        // Drifts left, and once past -14 starts again at 14. The way is 28 long, so a speed of 0.1
        // takes about 280 seconds to cross it.
        place.x = place.x < -kEdge ? kEdge : place.x - mSpeed * Time::Delta();
        object().SetLocalPosition(place);
    }

    float mSpeed;
};

// Shape 2 drifts slowest and shape 0 fastest, and no two clouds share a speed, so the sky does not
// move as one sheet.
void AddClouds(Object& scene) {
    const auto add = [&scene](int shape, Vec2 place, float speed) {
        AddSprite(scene, fmt::format("places/cloud_{}", shape), {place, 0}, Order::Scenery).object().Add<Cloud>(speed);
    };
    add(2, {0.2f, 3.4f}, 0.1f);
    add(2, {-11, 3.9f}, 0.12f);
    add(1, {-1.5f, 5.4f}, 0.14f);
    add(1, {5.6f, 3}, 0.17f);
    add(0, {-5.4f, 2.5f}, 0.22f);
    add(0, {11, 4.3f}, 0.2f);
}

/// At the end of the fence, with the flower of the player's language.
void AddPennant(Object& scene) {
    SpriteRenderer& cloth = AddSprite(scene, "languages/pennant_0", {-3.4f, -0.6f, -1}, Order::Scenery);
    auto& select = cloth.object().Add<LocalChanceSpriteSelect>();
    select.spriteRenderer = cloth;
    select.list = LoadFrames("languages/pennant");
}

Object& AddDoll(Object& scene, int model) {
    const std::string picture = fmt::format("dolls/{}", model);
    // Hidden and raised by the height of the fall, so that it has the way down to `kDollFeet`
    // before it, where the landing puffs its dust.
    Object& doll = scene.AddChild("Doll", kDollFeet + Vec3(0, DollAni::kFall, 0));
    doll.Hide();
    doll.SetTag(Tag::StaticMonster);
    doll.Add<BoxTrigger>(Vec2(1.3f, 3.5f), Vec2(0, 1.4f));

    // The flinch has a child of its own, which keeps its squash apart from the trigger and the
    // `DollAni` on the doll itself.
    auto& flinch = doll.AddChild("Stance").Add<Flinch>();
    flinch.picture = AddSprite(flinch.object(), picture);
    flinch.hurt = LoadSprite(picture + "_hit");
    flinch.sound = flinch.object().Add<SoundPlay>("hits/doll");
    flinch.squash = 0.08f;
    AddBreathing(flinch.picture->object());

    const Template chaff = Burst(Debris({LoadSprite("effects/straw")}, 3, 0.45f, 8));
    // Pictures count from 0 and these names from 1: model 0 is drawn from "dolls/0" and is called
    // "TrainingDoll1". The callback refers to the flinch component, not to a local, and that
    // component is on the doll's own child.
    doll.Add<EnemyObject>(fmt::format("TrainingDoll{}", model + 1)).onHit = [&flinch, chaff] {
        // Asked before `Hit`, so that the state is the one from earlier hits: blows that land
        // while the doll still reels throw no more straw.
        if (!flinch.IsReeling()) Instantiate(chaff, kDollChest);
        flinch.Hit();
    };
    doll.Add<DollAni>().onLand = [dust = Puff(1.2f, "hits/doll_land")] { Instantiate(dust, kDollFeet); };
    return doll;
}

Object& AddDollBurst(Object& scene) {
    Object& burst = scene.AddChild("Doll burst", kDollChest);
    burst.Hide();
    // The burst is hidden until it is needed, so showing it is what starts the sound.
    burst.Add<SoundPlay>("hits/doll_burst").OnEnablePlay = true;
    const Sprite straw = LoadSprite("effects/straw");
    // Straw is listed twice beside one star, which makes two entries in three straw.
    burst.Add<ParticleEmitter>(Debris({straw, straw, LoadSprite("effects/star")}, 40, 0.55f, 13), Order::Effects);

    Clip blast = Once("effects/boom", 0.07f);
    // The blast is over before the straw has fallen, so empty frames see it out.
    constexpr int kFrameCount = 14;
    // At 0.07 seconds a frame, 14 frames last 0.98 seconds. Resizing also cuts, so a blast of more
    // than 14 pictures would lose its end.
    blast.frames.resize(kFrameCount);
    // The last frame has index 13, so an event at 14 falls after it.
    blast.events.push_back({kFrameCount, Call(burst.Add<AniEndActive>(), &AniEndActive::ObjectActive)});
    AddAnimation(burst, std::move(blast), {}, Order::Effects).object().SetScale(1.8f);
    return burst;
}

struct Bubble {
    Object& object;
    Text& label;
};

/// Hidden. It stands above `tip`, mostly to the left of it for a `lean` of -1 and to the right for 1.
Bubble AddBubble(Object& parent, Vec3 tip, float lean) {
    constexpr Vec2 kSize{216, 72};
    Object& bubble = parent.AddChild("Bubble", tip);
    bubble.Hide();
    bubble.Add<PopIn>(0.3f);
    Object& panel = AddFieldPanel(bubble, {}, {});
    // For a lean of -1 the body reaches from 178 left of the tip to 38 right of it. The tail below
    // ignores the lean and stays at the tip.
    Object& body = AddImage(panel, Place::At(Anchor::Bottom, {lean * 70, 18}, kSize), "ui/bubble").object();
    AddImage(panel, Place::At(Anchor::Bottom, {0, -2}, {32, 26}), "ui/bubble_tail");
    return {bubble, AddLabel(body, Place::Fill({12, 7, 12, 7}), OnParchment(21).Wrapped())};
}

PlayerTalk& AddHeroTalk(Object& hero) {
    // The talk has its own object under the hero, with the bubble as a child, so hiding the bubble
    // does not hide the component that runs it.
    auto& talk = hero.AddChild("Talk").Add<PlayerTalk>();
    const Bubble bubble = AddBubble(talk.object(), {0.9f, 2.7f, 0}, 1);
    talk.imgObject = bubble.object;
    talk.label = bubble.label;
    talk.lines = {TextId::HeroTalkOneMore, TextId::HeroTalkPrincess, TextId::HeroTalkLunch, TextId::HeroTalkDummy,
                  TextId::HeroTalkStraw};
    return talk;
}

}  // namespace

PlayMain& AddTrainingGround(const Stage& stage) {
    Object& scene = stage.scene;
    AddClouds(scene);
    AddPennant(scene);
    auto& playMain = scene.AddChild("Training").Add<PlayMain>();
    // Added in order of model, so that a place in the list is also the model's number.
    for (int model = 0; model < kDollCount; ++model) playMain.list.emplace_back(AddDoll(scene, model));
    for (const int line : {TextId::DollTalkMerchant, TextId::DollTalkJester}) {
        // Both bubbles stand at the same point, (2.2, -0.4), and differ only in their line.
        const Bubble bubble = AddBubble(scene, kDollFeet + Vec3(-1.7f, 2.2f, 0), -1);
        bubble.label.object().Add<LocalText>(line);
        playMain.talkList.emplace_back(bubble.object);
    }
    // One gauge below the feet serves every doll, since they all stand in the same place.
    Object& gauge = AddFieldPanel(scene, kDollFeet - Vec3(0, 0.48f, 0), {184, 22});
    playMain.doolHpGugage = AddGauge(gauge, Place::Fill(), GaugeColour::Red);
    playMain.boomEffect = AddDollBurst(scene);
    playMain.playerTalk = AddHeroTalk(stage.player.object());
    stage.player.playMain = playMain;
    return playMain;
}

}  // namespace game
