#include "scenes/skills/skills.h"

#include <array>

#include "battle/skills/falling_stones.h"
#include "battle/skills/wave_skills.h"
#include "scenes/kit/field.h"
#include "scenes/skills/skill_parts.h"
#include "services/animation/movers.h"
#include "services/animation/removers.h"
#include "services/animation/turns.h"

namespace game {
namespace {

/// One piece of a wave part: its place, with x as a share of the part's width, its size, and when it comes.
struct Piece {
    Vec2 place;
    float scale;
    float delay;

    Vec2 OffsetIn(Stretch stretch) const { return {place.x * stretch.Width(), place.y}; }
};

Object& AddWave(WaveSkill& skill, float x) {
    Object& part = AddPart(skill.object(), x);
    skill.skillObejct.emplace_back(part);
    return part;
}

/// Lets an emitter that never stops die down after some seconds.
void Limit(const ParticleEmitter& emitter, float seconds) {
    emitter.object().Add<Surge>(Surge::Timing{.stay = seconds, .fade = 0.5f});
}

/// Four upheavals of rock, one after another.
void BuildGround(Object& root) {
    constexpr int kWaves = 4;
    constexpr std::array<Piece, 6> kSpikes{{{{-0.38f, 0.55f}, 0.75f, 0},
                                            {{-0.26f, -0.75f}, 0.6f, 0.04f},
                                            {{-0.08f, 0.1f}, 1.45f, 0.08f},
                                            {{0.14f, -0.6f}, 0.85f, 0.12f},
                                            {{0.26f, 0.7f}, 1.15f, 0.16f},
                                            {{0.42f, -0.25f}, 0.65f, 0.2f}}};
    auto& skill = root.Add<SkillGroundSoulStone>();
    AddWash(root, Colour::Rgb(0x4a2a10, 0.35f), 3.4f);
    for (int i = 0; i < kWaves; ++i) {
        const Stretch stretch{i, kWaves};
        Object& part = AddWave(skill, stretch.Middle());
        AddSound(part, "skills/ground");
        // It outlasts the wait for the next wave, so that nothing slips through between the two.
        AddZone(part, SkillType::Damage, stretch.Width(), 0.1f, 0.85f);
        for (const Piece& spike : kSpikes) {
            AddStanding(part, spike.OffsetIn(stretch), spike.scale, LoadSprite("skills/rock_spike"))
                .Add<Surge>(Surge::Timing{.delay = spike.delay, .stay = 1.3f, .fade = 0.5f, .sprouts = true});
        }
        const Vec2 area(stretch.Width(), 1.4f);
        AddParticles(part, "effects/smoke",
                     {.burst = 16,
                      .life = {0.6f, 1.1f},
                      .speed = {0.5f, 2},
                      .direction = {0, 180},
                      .size = {0.7f, 1.8f},
                      .area = area},
                     Colour::Rgb(0xf0d2a0, 0.85f));
        AddParticles(part, "effects/rubble",
                     {.burst = 24,
                      .life = {0.8f, 1.2f},
                      .speed = {6, 13},
                      .direction = {60, 120},
                      .spin = {-500, 500},
                      .size = {0.5f, 0.35f},
                      .area = area,
                      .gravity = {0, -20}},
                     Colour::Rgb(0xf0c090));
    }
}

/// A wall of flame that races along the road and goes on burning, so that it also takes whatever walks into it.
void BuildFire(Object& root) {
    constexpr int kWaves = 4;
    constexpr float kBurnSeconds = 3;
    constexpr std::array<Piece, 4> kPillars{{{{-0.37f, 0.6f}, 1, 0},
                                             {{-0.12f, -0.7f}, 0.55f, 0.05f},
                                             {{0.12f, 0.35f}, 1.3f, 0.1f},
                                             {{0.37f, -0.5f}, 0.7f, 0.15f}}};
    auto& skill = root.Add<SkillIceSoulStone>();
    AddSound(root, "skills/fire");
    AddWash(root, Colour::Rgb(0x8a1400, 0.45f), kBurnSeconds + 0.5f);
    for (int i = 0; i < kWaves; ++i) {
        const Stretch stretch{i, kWaves};
        Object& part = AddWave(skill, stretch.Middle());
        for (const Piece& pillar : kPillars) {
            AddStanding(part, pillar.OffsetIn(stretch), pillar.scale, "skills/fire_pillar", 0.07f + pillar.delay / 5)
                .Add<Surge>(Surge::Timing{.delay = pillar.delay, .stay = kBurnSeconds, .fade = 0.5f, .sprouts = true});
        }
        Limit(AddParticles(part, "effects/flame",
                           {.rate = 14,
                            .life = {0.8f, 1.4f},
                            .speed = {3, 6},
                            .direction = {75, 105},
                            .size = {0.6f, 0.15f},
                            .area = {stretch.Width(), 1.5f}}),
              kBurnSeconds);
    }
    const Stretch whole{0, 1};
    AddZone(AddWave(skill, whole.Middle()), SkillType::Damage, whole.Width(), 0, kBurnSeconds - 0.3f);
}

/// Whirlwinds that hand the enemies on from one to the next, to the far end of the road.
void BuildWind(Object& root) {
    constexpr int kWaves = 6;
    constexpr float kWhirlSeconds = 1.5f;
    auto& skill = root.Add<SkillWindSoulStone>();
    skill.minusTime = 0.1f;
    AddSound(root, "skills/wind");
    AddWash(root, Colour::Rgb(0x1f7a5c, 0.3f), 2.8f);
    Limit(AddParticles(root, "effects/straw",
                       {.rate = 70,
                        .life = {0.6f, 1},
                        .speed = {10, 18},
                        .direction = {-4, 14},
                        .spin = {-700, 700},
                        .size = {0.5f, 0.4f},
                        .area = {24, 7}},
                       Colour::Rgb(0xb4ffb4)),
          2.6f);
    for (int i = 0; i < kWaves; ++i) {
        const Stretch stretch{i, kWaves};
        Object& part = AddWave(skill, stretch.Middle());
        AddZone(part, SkillType::BlowAway, stretch.Width(), 0.05f, 0.6f);
        const float scale = 0.9f + 0.22f * static_cast<float>(i % 3);
        Object& whirl = AddStanding(part, {0, i % 2 == 0 ? -0.6f : 0.1f}, scale, "skills/tornado", 0.06f);
        whirl.Add<Surge>(Surge::Timing{.rise = 0.25f, .stay = kWhirlSeconds, .fade = 0.4f, .sprouts = true});
        auto& sway = whirl.Add<RotateObjectGoBack>();
        sway.z = 1;
        sway.time = 0.3f;
        sway.amount = 7;
        Limit(AddParticles(part, "effects/smoke",
                           {.rate = 12, .speed = {1.5f, 3}, .direction = {-10, 190}, .size = {0.5f, 1.1f}},
                           Colour::Rgb(0xe4fff0, 0.8f)),
              kWhirlSeconds);
    }
}

/// One great breaker, which drowns the monsters and washes the bosses back.
void BuildWater(Object& root) {
    constexpr float kSpeed = 7;
    constexpr float kStart = kSweepFrom - 0.8f;
    constexpr float kSeconds = 3.4f;
    constexpr std::array<Piece, 5> kCrests{{{{-4.6f, 0.5f}, 0.8f, 0.5f},
                                            {{-3.6f, -0.7f}, 0.6f, 0.4f},
                                            {{-0.9f, 0.9f}, 1.6f, 0},
                                            {{-0.5f, 0}, 1.25f, 0.05f},
                                            {{0.1f, -0.9f}, 0.85f, 0.1f}}};
    root.SetLocalPosition({kStart, 0, 0});
    auto& flow = root.Add<ObjectSimpleMove>();
    flow.moveDirection = MoveDirection::Right;
    flow.speed = kSpeed;
    flow.destroyTime = kSeconds;
    AddSound(root, "skills/water");
    AddWash(root, Colour::Rgb(0x0f4fa8, 0.4f), kSeconds - 1);

    Object& breaker = AddPart(root, kStart);
    breaker.Show();
    // A boss rides the second zone, which throws it ahead again and again. The first must reach further ahead than
    // any throw, or the boss would leave it and be struck anew.
    AddZone(breaker, SkillType::Damage, 6, 0.1f, 2.3f).object().Move({-0.9f, 0, 0});
    AddZone(breaker, SkillType::BlowAway, 2, 0.1f, 1.5f).object().Move({-0.8f, 0, 0});
    for (const Piece& crest : kCrests) {
        AddStanding(breaker, crest.place, crest.scale, "skills/wave", 0.1f + crest.delay / 5)
            .Add<Surge>(Surge::Timing{.delay = crest.delay, .rise = 0.35f, .stay = 2.6f, .sprouts = true});
    }
    AddParticles(breaker, "effects/smoke",
                 {.rate = 45,
                  .speed = {3, 8},
                  .direction = {40, 150},
                  .size = {0.6f, 0.15f},
                  .area = {3, 1.5f},
                  .gravity = {0, -10}},
                 Colour::Rgb(0xdff4ff))
        .object()
        .Move({1, 0.6f, 0});
}

/// A hail of shards that pins the enemies where they are.
void BuildIce(Object& root) {
    constexpr int kWaves = 8;
    constexpr float kFrozenSeconds = 5;
    constexpr std::array<Piece, 3> kShards{
        {{{-0.3f, 0.75f}, 0.8f, 0}, {{0, -0.85f}, 0.42f, 0}, {{0.25f, 0.1f}, 0.6f, 0}}};
    auto& skill = root.Add<SkillIceSoulStone>();
    AddSound(root, "skills/ice");
    AddWash(root, Colour::Rgb(0x7cc8ff, 0.55f), kFrozenSeconds + 0.8f);
    Limit(AddParticles(root, "effects/spark",
                       {.rate = 50,
                        .life = {1, 2},
                        .speed = {1, 2.5f},
                        .direction = {240, 270},
                        .spin = {-90, 90},
                        .size = {0.45f, 0.2f},
                        .area = {24, 11}}),
          kFrozenSeconds + 0.8f);
    for (int i = 0; i < kWaves; ++i) {
        const Stretch stretch{i, kWaves};
        Object& part = AddWave(skill, stretch.Middle());
        AddZone(part, SkillType::Stop, stretch.Width(), IceStoneAI::kFallSeconds, 0.5f).stopTime = kFrozenSeconds;
        for (const Piece& shard : kShards) {
            // A shard sets its own scale, so it takes its size from a holder.
            const Vec2 offset = shard.OffsetIn(stretch);
            Object& holder = part.AddChild("Shard", {offset.x, offset.y + IceStoneAI::kDrop, offset.y});
            holder.SetScale(shard.scale * (i % 2 == 0 ? 1 : 1.25f));
            AddStanding(holder, {}, 1, LoadSprite("skills/ice_shard")).Add<IceStoneAI>();
        }
        Object& frost = part.AddChild("Frost");
        frost.SetScale({1.7f, 1.1f, 1});
        frost.Add<SpriteRenderer>(LoadSprite("ui/glow"), Order::Scenery + 2);
        frost.Add<Surge>(Surge::Timing{.delay = IceStoneAI::kFallSeconds, .stay = kFrozenSeconds - 0.5f});
    }
}

constexpr Colour kLightning = Colour::Rgb(0xfff2a0);
/// The sky stone's blast falls from here to the road.
constexpr Vec3 kSkyStoneStart{-10.5f, 1.4f, 0};

void BuildSkyBurst(Object& root) {
    root.SetScale(1.1f);
    root.Add<SpriteRenderer>(Sprite(), Order::Effects);
    constexpr float kSparkSeconds = 1.2f;
    Clip flash = Once("effects/critical", 0.08f);
    flash.events.push_back({static_cast<int>(flash.frames.size()),
                            Call(root.Add<DestoryObject>(), &DestoryObject::ObejctDestroyThisFrame, kSparkSeconds)});
    root.Add<Animator>(std::move(flash));
    root.Add<Surge>(Surge::Timing{.rise = 0.01f, .stay = 0.3f});
    AddSound(root, "hits/blast");
    AddParticles(root, "effects/spark", {.burst = 40, .speed = {2, 6}, .size = {0.4f, 0.1f}}, kLightning);
}

void BuildSkyBlast(Object& root) {
    root.Add<SkyStoneBoomAI>().criticalEffect = Template("Sky burst", BuildSkyBurst);
    Object& bolt = root.AddChild("Bolt", {0, -1.3f, 0});
    bolt.SetScale(1.5f);
    bolt.Add<SpriteRenderer>(LoadSprite("skills/sky_bolt"), Order::Effects);
    // From a little behind the stone to the end of the sweep.
    AddZone(root, SkillType::Damage, 7, 0.35f).object().SetLocalPosition({1.5f, -0.4f, 0});
}

/// Bolts that flicker, each to its own beat, where the piece's delay is the length of a flash.
void AddBolts(Object& storm, std::initializer_list<Piece> bolts) {
    const Sprite bolt = LoadSprite("skills/sky_bolt");
    for (const Piece& piece : bolts) {
        Object& flash = AddStanding(storm, piece.place, piece.scale);
        flash.Add<Animator>(Clip{.frames = {bolt, bolt, bolt, Sprite()}, .frameSeconds = piece.delay});
    }
}

/// The cloud that travels with the sky stone, and the lightning under it.
void AddStorm(Object& flight) {
    // By then it has passed over the hero.
    constexpr float kFirstBoltSeconds = 0.65f;
    Object& storm = AddPart(flight, kSkyStoneStart.x);
    storm.Show();
    storm.Add<Surge>(Surge::Timing{.delay = kFirstBoltSeconds, .rise = 0.05f, .stay = 3});
    AddZone(storm, SkillType::Damage, 2, kFirstBoltSeconds);
    AddBolts(storm, {{{-2.9f, 0.7f}, 0.72f, 0.06f},
                     {{-2, -0.4f}, 0.95f, 0.11f},
                     {{-1, 0.5f}, 0.8f, 0.07f},
                     {{0, -0.7f}, 1.05f, 0.13f},
                     {{1, 0.2f}, 0.85f, 0.09f}});
    AddParticles(storm, "effects/spark",
                 {.rate = 90,
                  .life = {0.25f, 0.5f},
                  .speed = {3, 8},
                  .direction = {10, 170},
                  .size = {0.7f, 0.2f},
                  .area = {4, 1.2f}},
                 kLightning)
        .object()
        .Move({-0.8f, 0, 0});
    AddParticles(flight, "effects/smoke",
                 {.burst = 20,
                  .rate = 34,
                  .life = {0.9f, 1.3f},
                  .speed = {0.5f, 2},
                  .direction = {160, 200},
                  .size = {1.7f, 2.4f},
                  .area = {4, 0.9f}},
                 Colour::Rgb(0x8676c8))
        .object()
        .Move({0.2f, 1.1f, 0});
}

/// A stone that crosses the field, hurling lightning at whatever is under it, and ends with one great stroke.
void BuildSky(Object& root) {
    root.SetLocalPosition(kSkyStoneStart);
    auto& stone = root.Add<SkyStoneAI>();
    stone.boomObject = Template("Sky blast", BuildSkyBlast);
    AddSound(root, "skills/sky");
    AddWash(root, Colour::Rgb(0x120a3a, 0.6f), 4);

    stone.goObject = AddSprite(root, "skills/sky_stone_flying", {}, Order::Effects + 1).object();
    stone.upObject = AddSprite(root, "skills/sky_stone_rising", {}, Order::Effects + 1).object();
    stone.upObject->Hide();
    AddStorm(*stone.goObject);
}

}  // namespace

Template SkillTemplate(SoulStone element) {
    constexpr std::array kBuilders{BuildGround, BuildFire, BuildWind, BuildWater, BuildIce, BuildSky};
    return {"Skill", kBuilders.at(Index(element))};
}

}  // namespace game
