#include "scenes/heroes/hero_rig.h"

#include <algorithm>

#include "battle/bullets/party_bullet.h"
#include "battle/heroes/guage.h"
#include "engine/contacts/trigger.h"
#include "engine/ui/image.h"
#include "scenes/kit/field.h"
#include "scenes/kit/panel.h"
#include "scenes/skills/surge.h"
#include "scenes/stage/stage.h"

namespace game {
namespace {

constexpr float kFigureScale = 0.68f;
constexpr float kBulletScale = 0.8f;
constexpr Vec3 kFeet{0, -0.52f, 0};

constexpr Vec2 kGaugeSize{36, 8};
constexpr Vec3 kUpperGauge{0, -0.06f, 0};
constexpr Vec3 kLowerGauge{0, -0.15f, 0};

// The field is seen at a slant, so a rank's height on the screen is really its depth. Whatever rank an attack comes
// from, it is judged in the one lane that the doll, every walking monster and both duellists reach into.
constexpr float kLane = -1.5f;
constexpr float kLaneHalfHeight = 0.35f;
/// How near to the lane a shot is seen to come, and how soon.
constexpr float kAimSpread = 0.45f;
constexpr float kAimSeconds = 0.5f;

/// Carries a bullet's picture from the muzzle to the height of its targets.
class Aim : public Component {
public:
    explicit Aim(float rise) : mRise(rise) {}

private:
    void OnCreate() override { Tween::MoveLocal(object(), {0, mRise, 0}, kAimSeconds); }

    float mRise;
};

Vec3 OffsetOf(Troop troop) {
    switch (troop) {
        case Troop::Guild: return HeroOffset::Guild;
        case Troop::Opponent: return HeroOffset::Opponent;
        default: return HeroOffset::Party;
    }
}

Object& AddBulletParts(Object& bullet, const Sprite& sprite, float laneOffset) {
    bullet.Add<PartyBullet>();
    bullet.Add<CircleTrigger>(kLaneHalfHeight, Vec2(0, laneOffset));
    Object& picture = bullet.AddChild("Picture");
    picture.SetScale(kBulletScale);
    picture.Add<SpriteRenderer>(sprite, Order::Bullets);
    return picture;
}

}  // namespace

HeroRig::HeroRig(Object& root, std::string_view folder, Troop troop, Vec2 feet)
    : mRoot(root), mFolder(folder), mTroop(troop), mHeight(feet.y - kFeet.y) {
    root.SetLocalPosition(Vec3(feet.x, mHeight, DepthAt(feet.y)) - OffsetOf(troop));
}

void HeroRig::Enrol(PartyHero& hero) {
    mHero = hero;
    hero.partyHeroKind = mTroop == Troop::Party ? PartyHeroKind::party : PartyHeroKind::guild;
    hero.upGuagePos = mRoot.AddChild("Upper gauge place", kFeet + kUpperGauge);
    hero.downGuagePos = mRoot.AddChild("Lower gauge place", kFeet + kLowerGauge);
    if (mTroop == Troop::Party) hero.timeUpGuage = AddGauge("ui/gauge_blue");
}

void HeroRig::AddAttackGauge() const {
    mHero->attackGuage = AddGauge("ui/gauge_gold");
}

Guage& HeroRig::AddGauge(std::string_view fill) const {
    // Sorted with the figures, so that it covers no face in the rank before it.
    Object& bar = AddFieldPanel(mRoot, {}, kGaugeSize, Order::Figures);
    AddImage(bar, Place::Fill(), "ui/gauge_back");
    bar.Hide();
    auto& gauge = bar.Add<Guage>();
    gauge.guageImg = AddImage(bar, Place::Fill(Insets::All(1.5f)), fill);
    return gauge;
}

Sprite HeroRig::Load(std::string_view picture) const {
    return LoadSprite(fmt::format("heroes/{}/{}", mFolder, picture));
}

Clip HeroRig::Loop(std::initializer_list<std::string_view> frames, float frameSeconds) const {
    Clip clip{.frameSeconds = frameSeconds};
    for (const std::string_view frame : frames) clip.frames.push_back(Load(frame));
    return clip;
}

Clip HeroRig::Once(std::initializer_list<std::string_view> frames, float frameSeconds) const {
    Clip clip = Loop(frames, frameSeconds);
    clip.loops = false;
    return clip;
}

Object& HeroRig::AddProp(Object& parent, Sprite sprite, Vec3 fromFeet) const {
    Object& prop = parent.AddChild("Picture", kFeet + fromFeet * kFigureScale);
    prop.SetScale(kFigureScale);
    prop.Add<SpriteRenderer>(std::move(sprite), Order::Figures);
    return prop;
}

Object& HeroRig::AddVisual(Clip clip) const {
    return Dress(mRoot.AddChild("Visual"), std::move(clip));
}

Object& HeroRig::Dress(Object& visual, Clip clip) const {
    visual.Hide();
    if (mTroop != Troop::Party) {
        AddProp(visual, LoadSprite(mTroop == Troop::Guild ? "heroes/pennant_blue" : "heroes/pennant_red"));
    }
    AddProp(visual, {}).Add<Animator>(std::move(clip));
    return visual;
}

Object& HeroRig::AddIdleVisual() const {
    // Each rank and file breathes at its own pace, or the crowd would bob as one.
    const Vec3 place = mRoot.LocalPosition();
    return AddVisual(Loop({"idle_0", "idle_1"}, 0.42f + 0.012f * place.x + 0.03f * place.y));
}

BoxTrigger& HeroRig::AddReach(Object& object, float from, float to) const {
    return object.Add<BoxTrigger>(Vec2(to - from, 2 * kLaneHalfHeight), Vec2((from + to) / 2, kLane - mHeight));
}

Template HeroRig::AimedBullet() const {
    const float toLane = kLane - mHeight;
    const float rise = toLane - std::clamp(toLane, -kAimSpread, kAimSpread);
    return {"Hero bullet", [sprite = Load("bullet"), toLane, rise](Object& bullet) {
                Object& picture = AddBulletParts(bullet, sprite, toLane);
                if (rise != 0) picture.Add<Aim>(rise);
            }};
}

Template HeroRig::StrayBullet(float degrees, float visibleSeconds) const {
    return {"Hero bullet", [sprite = Load("bullet"), degrees, visibleSeconds](Object& bullet) {
                bullet.Rotate({0, 0, degrees});
                AddBulletParts(bullet, sprite, 0).Add<Surge>(Surge::Timing{.rise = 0.1f, .stay = visibleSeconds});
            }};
}

}  // namespace game
