/*
 * Supplies the pieces from which the skills are put together. A skill first gets parts, which
 * stand on the road, and then zones, pictures and particles are hung under a part as children. The
 * functions that create such pieces return them, so that a caller can go on to move, time or limit
 * them.
 */
#include "scenes/skills/skill_parts.h"

#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"
#include "engine/ui/image.h"
#include "scenes/kit/field.h"
#include "scenes/kit/panel.h"
#include "scenes/stage/stage.h"
#include "services/animation/removers.h"

namespace game {
namespace {

constexpr float kZoneHeight = 4;
/// Above the road, where the monsters' middles are.
constexpr Vec3 kZoneCentre{0, 0.8f, 0};
/// Covers every screen from wherever on it a skill stands.
constexpr Vec2 kWashSize{80, 40};

}  // namespace

Object& AddPart(Object& skill, float x) {
    Object& part = skill.AddChild("Part");
    // The x is a place in the scene, not an offset from the skill. BuildWater moves its root to -5
    // and passes -5, and the part still stands at -5.
    part.SetPosition({x, kRoad, DepthAt(kRoad)});
    // A caller that does not leave the part to a wave list has to show it itself.
    part.Hide();
    return part;
}

SoulStoneDamage& AddZone(Object& part, SkillType type, float width, float armSeconds) {
    Object& area = part.AddChild("Zone", kZoneCentre);
    area.Add<BoxTrigger>(Vec2(width, kZoneHeight));
    auto& zone = area.Add<SoulStoneDamage>();
    zone.skillType = type;
    zone.onColliderTime = armSeconds;
    return zone;
}

SoulStoneDamage& AddZone(Object& part, SkillType type, float width, float armSeconds, float seconds) {
    SoulStoneDamage& zone = AddZone(part, type, width, armSeconds);
    // The seconds count from the arming: 0.1 and 0.85 turn the zone off after 0.95.
    zone.object().Add<AutoOff>(armSeconds + seconds);
    return zone;
}

Object& AddStanding(Object& part, Vec2 offset, float scale, Sprite sprite) {
    // The y offset serves as z too, so pieces at different heights on the road differ in depth.
    Object& piece = part.AddChild("Piece", {offset, offset.y});
    piece.SetScale(scale);
    piece.Add<SpriteRenderer>(std::move(sprite), Order::Figures);
    return piece;
}

Object& AddStanding(Object& part, Vec2 offset, float scale, std::string_view frames, float frameSeconds) {
    Object& piece = AddStanding(part, offset, scale);
    piece.Add<Animator>(Looping(frames, frameSeconds));
    return piece;
}

ParticleEmitter& AddParticles(Object& part, std::string_view picture, ParticleEmitter::Settings settings,
                              Colour colour) {
    settings.sprites = {LoadSprite(picture)};
    // Fading to the same colour at zero alpha keeps the hue to the end.
    settings.endColour = colour.WithAlpha(0);
    auto& emitter = part.AddChild("Particles").Add<ParticleEmitter>(std::move(settings), Order::Effects);
    emitter.colour = colour;
    return emitter;
}

void AddWash(Object& skill, Colour colour, float seconds) {
    Image& wash = AddImage(skill, Place::Centred(kWashSize));
    wash.solid = true;
    wash.colour = colour;
    wash.sortingOrder = Order::Scenery + 1;
    // Only the full tint lasts for the given seconds. With 3.4 the wash takes 0.3 + 3.4 + 0.7 =
    // 4.4 in all.
    wash.object().Add<Surge>(Surge::Timing{.rise = 0.3f, .stay = seconds, .fade = 0.7f});
}

void AddSound(Object& object, std::string_view sound) {
    object.Add<SoundPlay>(sound).IsPlay = true;
}

}  // namespace game
