/*
 * Builds the fighters of both sides from the same parts. Each side gets one hidden body per
 * BodyId, and a body joins a hit box, a HeroObject and a figure that swings, breathes and
 * flinches. The posture pictures carry marks, which decide where the equipment and the muzzle sit.
 * The sides differ in their tags, in who owns the pets, and in the opponent's mirrored place and
 * half turn.
 */
#include "scenes/stage/bodies.h"

#include <array>

#include "battle/player/pet_dragon.h"
#include "battle/player/player.h"
#include "battle/player/player_ai.h"
#include "core/ids.h"
#include "core/names.h"
#include "engine/contacts/trigger.h"
#include "scenes/stage/effects.h"
#include "scenes/stage/flinch.h"

namespace game {
namespace {

/// The pictures of a body.
enum Posture { Rest, WindUp, Strike, FollowThrough };

/// The posture of each equipment frame. A swing ends on frame 2, so that is the follow-through.
constexpr std::array kPostureOfFrame = {Rest, WindUp, FollowThrough, Strike};

// An equipment frame and the number of ticks for which the swing holds it.
struct Beat {
    int frame;
    int ticks;
};

/// The shot leaves with the tap, so the wind-up is short.
constexpr std::array<Beat, 5> kSwingBeats = {{{0, 1}, {1, 2}, {3, 4}, {HeroObject::kLastFrame, 4}, {0, 1}}};
// The beats add up to 12 ticks, so a swing takes 0.192 seconds.
constexpr float kTickSeconds = 0.016f;

/// From back to front.
enum Depth { Cloak, Glow, Weapon, Body, Helmet, Shield };

constexpr Vec2 kBodySize{1.4f, 3.2f};
// The box reaches from 0.2 below the body's origin to 3 above it.
constexpr Vec2 kBodyCentre{0, 1.4f};

// Takes place and tilt from a mark in the posture picture. The renderer starts without a sprite,
// and the caller hands it to the ItemController.
SpriteRenderer& AddPiece(Object& figure, const Sprite& posture, const char* mark, int depth) {
    const Mark place = posture.MarkAt(mark);
    Object& piece = figure.AddChild(mark, place.position);
    piece.Rotate({0, 0, place.degrees});
    return piece.Add<SpriteRenderer>(Sprite(), depth);
}

ItemController& AddEquipment(Object& figure, const std::vector<Sprite>& postures) {
    auto& items = figure.Add<ItemController>();
    // The lists are indexed by equipment frame, not by posture, so they must be filled in table
    // order: entry 2 sits at the follow-through's marks and entry 3 at the strike's.
    for (const Posture posture : kPostureOfFrame) {
        items.weapon.emplace_back(AddPiece(figure, postures.at(posture), "weapon", Weapon));
        items.sheild.emplace_back(AddPiece(figure, postures.at(posture), "sheild", Shield));
    }
    // The cloak and the helmet have a single piece each, placed for the resting posture.
    items.cloak = AddPiece(figure, postures.at(Rest), "cloak", Cloak);
    items.helmet = AddPiece(figure, postures.at(Rest), "helmet", Helmet);
    items.weaponEffect = AddSprite(figure, "effects/weapon_glow", {}, Glow).object();
    return items;
}

Clip Swing(HeroObject& hero, const std::vector<Sprite>& postures) {
    Clip clip{{}, kTickSeconds, false};
    for (const Beat& beat : kSwingBeats) {
        // The event is added before the beat's pictures, so its index is the beat's first picture.
        // The five events land on 0, 1, 3, 7 and 11, which changes the equipment together with the
        // posture.
        clip.events.push_back({static_cast<int>(clip.frames.size()), Call(hero, &HeroObject::AniFrame, beat.frame)});
        clip.frames.insert(clip.frames.end(), beat.ticks, postures.at(kPostureOfFrame.at(beat.frame)));
    }
    return clip;
}

HeroObject& AddBody(Object& side, int id, bool playerOwnership) {
    // The pictures must come in the order of Posture, and at() throws if there are fewer than
    // four.
    const std::vector<Sprite> postures = LoadFrames(fmt::format("bodies/{}/frame", id));
    Object& body = side.AddChild("Body");
    body.Hide();
    body.SetTag(playerOwnership ? Tag::Player : Tag::PlayerAI);
    body.Add<BoxTrigger>(kBodySize, kBodyCentre);
    auto& hero = body.Add<HeroObject>(postures.at(Rest));

    // Only the figure breathes and flinches, so that the shots at the muzzle keep their shape and their path.
    auto& flinch = body.AddChild("Stance").Add<Flinch>();
    Object& figure = flinch.object().AddChild("Figure");
    figure.Add<SortingGroup>(Order::Figures);
    AddBreathing(figure);
    flinch.picture = figure.Add<SpriteRenderer>(postures.at(Rest), Body);
    flinch.squash = 0.06f;
    flinch.sound = figure.Add<SoundPlay>("hits/hero");
    hero.onHit = Call(flinch, &Flinch::Hit);

    hero.animator = figure.Add<Animator>();
    hero.animator->Add(HeroObject::kSwing, Swing(hero, postures));
    hero.itemController = AddEquipment(figure, postures);
    // The muzzle is placed once, from the resting picture, and does not follow the swing.
    hero.attackPoint = body.AddChild("Muzzle", postures.at(Rest).MarkAt("muzzle").position);
    hero.petDragon = body.AddChild("Pet").Add<PetDragon>();
    hero.petDragon->playerOwnership = playerOwnership;
    return hero;
}

void AddBodies(BodySet& side, bool playerOwnership) {
    // Relies on the ids from Knight to Champion being consecutive. A body's place in the list is
    // its id less Knight's.
    for (int id = BodyId::Knight; id <= BodyId::Champion; ++id) {
        side.bodies.emplace_back(AddBody(side.object(), id, playerOwnership));
    }
}

}  // namespace

Player& AddPlayer(Object& scene, Vec3 feet) {
    auto& player = scene.AddChild("Player", feet).Add<Player>();
    player.object().SetTag(Tag::PlayerCtrl);
    AddBodies(player, true);
    return player;
}

PlayerAI& AddOpponent(Object& scene) {
    // Negating x mirrors the hero's place across the middle of the field, at the same height and
    // depth.
    auto& opponent = scene.AddChild("Opponent", kHeroFeet * Vec3(-1, 1, 1)).Add<PlayerAI>();
    opponent.object().SetTag(Tag::PlayerAICtrl);
    AddBodies(opponent, false);
    // Each body turns about its own origin, and only after AddBodies has filled the list.
    for (const Ref<HeroObject>& body : opponent.bodies) body->object().Rotate({0, 180, 0});
    return opponent;
}

}  // namespace game
