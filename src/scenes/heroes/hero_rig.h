#pragma once

#include <initializer_list>
#include <string_view>

#include "battle/heroes/party_hero.h"
#include "engine/motion/animator.h"

namespace game {

/// Whom a hero fights for, and on what terms.
enum class Troop { Party, Guild, Opponent };

/// Puts one hero together from the pictures of its folder. The hero's origin is at the height that it shoots from.
class HeroRig {
public:
    /// Places `root` so that the hero's feet will be at `feet` once it has joined its troop; mirrored for the opponent.
    HeroRig(Object& root, std::string_view folder, Troop troop, Vec2 feet);

    /// Adds the hero's component, with its hire gauge if it is hired.
    template <class Hero>
    Hero& Add() {
        Hero& hero = mRoot.Add<Hero>();
        Enrol(hero);
        return hero;
    }
    void AddAttackGauge() const;

    Sprite Load(std::string_view picture) const;
    Clip Loop(std::initializer_list<std::string_view> frames, float frameSeconds) const;
    Clip Once(std::initializer_list<std::string_view> frames, float frameSeconds) const;

    /// The hidden look of one state.
    Object& AddVisual(Clip clip) const;
    /// Makes that of a child of the root.
    Object& Dress(Object& visual, Clip clip) const;
    /// The look for standing at ease.
    Object& AddIdleVisual() const;
    /// A picture at the figure's scale, placed in world units from the feet at that scale.
    Object& AddProp(Object& parent, Sprite sprite, Vec3 fromFeet = {}) const;

    /// A trigger in the targets' lane, from and to an x.
    BoxTrigger& AddReach(Object& object, float from, float to) const;

    /// A shot that finds the targets' lane from this hero's rank.
    Template AimedBullet() const;
    /// One that hits only what it is seen to hit.
    Template StrayBullet(float degrees, float visibleSeconds) const;

private:
    void Enrol(PartyHero& hero);
    Guage& AddGauge(std::string_view fill) const;

    Object& mRoot;
    std::string mFolder;
    Troop mTroop;
    /// The height of its origin in the world.
    float mHeight;
    Ref<PartyHero> mHero;
};

}  // namespace game
