/*
 * Turns the kRoster table into templates for the party, the guild and the guild's opponent. Each
 * row names a picture folder, a build function and two places for the feet. When a template runs,
 * it makes a short-lived HeroRig on the new root and hands it to the row's build function, which
 * adds the hero's component first and then fills its fields with looks, bullets, triggers and
 * sounds. The small Add helpers hold what several heroes share, and the Build functions add what
 * sets one hero apart.
 */
#include "scenes/heroes/hero_templates.h"

#include <array>
#include <optional>

#include "battle/heroes/dashers.h"
#include "battle/heroes/hulk.h"
#include "battle/heroes/shooters.h"
#include "battle/heroes/stal_dog.h"
#include "battle/heroes/supporters.h"
#include "battle/heroes/thief.h"
#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"
#include "scenes/heroes/hero_rig.h"
#include "scenes/skills/surge.h"

namespace game {
namespace {

constexpr float kStrideSeconds = 0.1f;
constexpr float kBodyHalfWidth = 0.5f;
/// From the guild's place it must reach the duel opponent.
constexpr float kQuakeReach = 7;
constexpr int kQuakeRocks = 7;

// The shared start of heroes that have an attack gauge. Rambo, the thief, the supporters and the
// dog go straight to rig.Add and so must set idleObject themselves.
template <class Hero>
Hero& AddGaugedHero(HeroRig& rig) {
    Hero& hero = rig.Add<Hero>();
    rig.AddAttackGauge();
    hero.idleObject = rig.AddIdleVisual();
    return hero;
}

/// Gives a hero an attack that lasts as long as its clip, with a blow at the start of a frame if one is named.
AniState& AddTimedAttack(const HeroRig& rig, PartyHero& hero, Clip clip, std::optional<int> blowFrame = {}) {
    // The child is made by hand, not by AddVisual, because the clip's events call the AniState on
    // this same child. It must exist before the clip is handed over to Dress.
    Object& visual = hero.object().AddChild("Attack");
    auto& events = visual.Add<AniState>();
    // This tests whether a frame was named, not its value, so frame 0 would count as a blow too.
    if (blowFrame) clip.events.push_back({*blowFrame, Call(events, &AniState::AllAttack)});
    // The end lies one past the last frame index, so the last frame is shown for its full time:
    // three frames of 0.3 s end at index 3, after 0.9 s.
    clip.events.push_back({static_cast<int>(clip.frames.size()), Call(events, &AniState::End)});
    rig.Dress(visual, std::move(clip));
    hero.attackObject = visual;
    return events;
}

template <class Hero>
Hero& AddShooter(HeroRig& rig) {
    Hero& hero = AddGaugedHero<Hero>(rig);
    // Naming attack_1 twice holds it for 0.1 s in a clip of 0.2 s.
    hero.attackObject = rig.AddVisual(rig.Once({"attack_0", "attack_1", "attack_1", "attack_2"}, 0.05f));
    return hero;
}

template <class Hero>
void BuildShooter(HeroRig& rig) {
    AddShooter<Hero>(rig).bullet = rig.AimedBullet();
}

void BuildNinja(HeroRig& rig) {
    AddShooter<Ninja>(rig).bullet = rig.StrayBullet(0, 2.1f);
}

void BuildAngel(HeroRig& rig) {
    auto& angel = AddGaugedHero<Angel>(rig);
    // No blow frame is named, so this clip calls only End, after 5 × 0.3 = 1.5 s.
    AddTimedAttack(rig, angel, rig.Once({"attack_0", "attack_1", "attack_2", "attack_1", "attack_2"}, 0.3f));
    // The stars go out as they reach the ground.
    angel.bullet = rig.StrayBullet(Angel::kRainDegrees, 0.7f);
}

void BuildRambo(HeroRig& rig) {
    auto& rambo = rig.Add<Rambo>();
    // The shooting frames are the idle look here, and no attackObject or gauge is set.
    rambo.idleObject = rig.AddVisual(rig.Once({"attack_1", "attack_2", "idle_1", "idle_0", "attack_0"}, 0.1f));
    rambo.bullet = rig.AimedBullet();
}

void BuildOnePun(HeroRig& rig) {
    auto& onePun = AddGaugedHero<OnePun>(rig);
    AddTimedAttack(rig, onePun,
                   rig.Once({"attack_0", "attack_1", "attack_1", "attack_2", "attack_2", "attack_2"}, 0.1f));
    onePun.bullet = rig.AimedBullet();
}

// The run loops and carries no End event, so the clip does not limit how long the dash lasts. The
// trigger sits on the hero's own object and travels with it, one unit wide.
template <class Hero>
Hero& AddDasher(HeroRig& rig) {
    Hero& hero = AddGaugedHero<Hero>(rig);
    hero.attackObject = rig.AddVisual(rig.Loop({"run_0", "run_1"}, kStrideSeconds));
    rig.AddReach(hero.object(), -kBodyHalfWidth, kBodyHalfWidth);
    return hero;
}

void BuildWarrior(HeroRig& rig) {
    AddDasher<Warrior>(rig);
}

void BuildIman(HeroRig& rig) {
    auto& iman = AddDasher<Iman>(rig);
    // The beam starts at the muzzle mark of run_0 and hangs on the hero, not on the running
    // visual, so it does not shift when the frame changes.
    iman.attackRazer = rig.AddProp(iman.object(), rig.Load("beam"), rig.Load("run_0").MarkAt("muzzle").position);
    iman.attackRazer->Hide();
}

void BuildThief(HeroRig& rig) {
    auto& thief = rig.Add<Thief>();
    thief.idleObject = rig.AddVisual(rig.Loop({"run_0", "run_1"}, kStrideSeconds));
    // One visual serves as both attackObject and thiefBacking, so the half turn below applies to
    // both.
    thief.attackObject = thief.thiefBacking = rig.AddVisual(rig.Loop({"run_full_0", "run_full_1"}, 0.16f));
    thief.thiefBacking->Rotate({0, 180, 0});
    rig.AddReach(thief.object(), -kBodyHalfWidth, kBodyHalfWidth);
}

void BuildHulk(HeroRig& rig) {
    constexpr float kFrameSeconds = 0.3f;
    auto& hulk = AddGaugedHero<Hulk>(rig);
    // The blow falls at the start of frame 1, after 0.3 s. The AniState is kept in the hero as
    // well as called by the clip.
    hulk.aniState = AddTimedAttack(rig, hulk, rig.Once({"attack_0", "attack_1", "attack_2"}, kFrameSeconds), 1);
    // Unlike a dasher's trigger, this one belongs to the attack visual and starts disabled.
    rig.AddReach(*hulk.attackObject, 0, kQuakeReach).SetEnabled(false);

    // A ridge of rocks runs out from the blow, as far as it reaches.
    for (int i = 1; i <= kQuakeRocks; ++i) {
        // Without the cast, integer division would give 0 for each rock but the last. The share
        // runs from 1/7 to 1.
        const float along = static_cast<float>(i) / kQuakeRocks;
        Object& rock = rig.AddProp(*hulk.attackObject, LoadSprite("skills/rock_spike"));
        // The first rock stands at 0.4 + 6.3 / 7 = 1.3 and the last at 6.7, just inside the reach
        // of 7. Odd rocks lie slightly lower than even ones.
        rock.Move({Lerp(0.4f, kQuakeReach - 0.3f, along), i % 2 == 0 ? 0.08f : -0.08f, 0});
        rock.SetScale(Lerp(0.18f, 0.42f, along));
        // The first delay term is the time of the blow, so no rock rises before it. The last rock
        // takes 0.42 + 0.12 + 0.16 + 0.2 = 0.9 s, exactly the length of the attack clip; longer
        // timings would outlast it.
        rock.Add<Surge>(Surge::Timing{
            .delay = kFrameSeconds + 0.12f * along, .rise = 0.12f, .stay = 0.16f, .fade = 0.2f, .sprouts = true});
    }
}

/// They never attack, so they cheer now and then instead.
template <class Hero>
void BuildSupporter(HeroRig& rig) {
    // Eight idle frames last 1.6 s and the cheer 0.6 s, so it comes round every 2.2 s.
    rig.Add<Hero>().idleObject = rig.AddVisual(rig.Loop({"idle_0", "idle_0", "idle_1", "idle_1", "idle_0", "idle_0",
                                                         "idle_1", "idle_1", "attack_0", "attack_1", "attack_2"},
                                                        0.2f));
}

void BuildDog(HeroRig& rig) {
    auto& dog = rig.Add<StalDog>();
    dog.idleObject = rig.AddVisual(rig.Loop({"run_0", "run_1"}, kStrideSeconds));
    dog.attackObject = rig.AddVisual(rig.Once({"attack_1", "attack_2", "attack_0"}, 0.14f));
    dog.findObject = rig.AddVisual(rig.Loop({"dig_0", "dig_1"}, kStrideSeconds));
    dog.talkObject = rig.AddProp(dog.object(), rig.Load("talk"), {0.5f, 1.2f, 0});
    dog.talkObject->Hide();
    // Both sounds are components of one type on one object, so the dog keeps each in its own
    // field.
    dog.idleSound = dog.object().Add<SoundPlay>("voices/bark");
    dog.attackSound = dog.object().Add<SoundPlay>("voices/bark_attack");
    dog.bullet = rig.AimedBullet();
}

// The heights of the four ranks' feet, and of the track before them where dog and thieves run.
constexpr float kRear = -0.8f;
constexpr float kThird = -1.6f;
constexpr float kSecond = -2.4f;
constexpr float kFront = -3.25f;
constexpr float kTrack = -3.35f;

// Rows are filled by position, and both places are Vec2, so swapping them would still compile: the
// guild's comes first. The dog's party place is empty because it gets no party template.
struct Member {
    const char* folder;
    void (*build)(HeroRig&);
    Vec2 guildFeet;
    Vec2 partyFeet;
};

/// By GuildHeroKinds. The ranks are staggered, and leave room for the player's hero and pet. The guild keeps to its
/// own half of the field, which it shares with its mirror image in a duel.
constexpr std::array<Member, 14> kRoster{{
    {"stal_dog", BuildDog, {-2, kTrack}, {}},
    {"magician", BuildShooter<Magician>, {-7.3f, kFront}, {-7.25f, kThird}},
    {"archer", BuildShooter<Archer>, {-6.1f, kFront}, {-7.85f, kSecond}},
    {"fighter", BuildShooter<Fighter>, {-3.6f, kFront}, {-0.45f, kSecond}},
    {"ninja", BuildNinja, {-2.9f, kRear}, {0.8f, kRear}},
    {"warrior", BuildWarrior, {-2.95f, kSecond}, {0.2f, kThird}},
    {"angel", BuildAngel, {-1.7f, kRear}, {-0.45f, kRear}},
    {"rambo", BuildRambo, {-2.35f, kFront}, {0.15f, kFront}},
    {"iman", BuildIman, {-1.7f, kSecond}, {0.8f, kSecond}},
    {"one_pun", BuildOnePun, {-1.05f, kThird}, {1.55f, kThird}},
    {"thief", BuildThief, {-5.4f, kTrack}, {-4.4f, kTrack}},
    {"lucky_guy", BuildSupporter<LuckyGuy>, {-7.85f, kRear}, {2.05f, kRear}},
    {"hulk", BuildHulk, {-2.3f, kThird}, {2.1f, kSecond}},
    {"inni", BuildSupporter<Inni>, {-1.1f, kFront}, {1.4f, kFront}},
}};

// The row is captured by copy and the rig lives only while the hero is built. The opponent takes
// the guild's feet too, and HeroRig does the mirroring.
Template TemplateOf(const Member& member, Troop troop) {
    return {member.folder, [member, troop](Object& root) {
                HeroRig rig(root, member.folder, troop, troop == Troop::Party ? member.partyFeet : member.guildFeet);
                member.build(rig);
            }};
}

}  // namespace

// Row order becomes list order. The party skips the dog, so its entries sit one place earlier than
// the guild's: among those added here, the magician is first for the party but second for the
// guild. Calling this twice on the same registries would append every hero again.
void AddHeroTemplates(PartyHeroManager& party, GuildHeroManager& guild) {
    for (const Member& member : kRoster) {
        if (member.build != BuildDog) party.list.push_back(TemplateOf(member, Troop::Party));
        guild.list.push_back(TemplateOf(member, Troop::Guild));
        guild.opponentList.push_back(TemplateOf(member, Troop::Opponent));
    }
}

}  // namespace game
