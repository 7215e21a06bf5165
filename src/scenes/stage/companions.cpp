/*
 * Builds the flyers that keep the hero company, all of them bobbing on ObjectUpDown. Pets are
 * returned as templates to be built later, at a place worked out from the hero's feet, while
 * fairies are added at once as children of the player.
 */
#include "scenes/stage/companions.h"

#include "battle/boosts/fairies.h"
#include "battle/player/player.h"
#include "core/ids.h"
#include "scenes/stage/effects.h"
#include "services/animation/movers.h"

namespace game {
namespace {

/// Low enough for a pet's level shot to reach the monsters.
constexpr Vec3 kPetPlace{-1.7f, 2.75f, 0};
/// Flyers pass in front of whoever stands.
constexpr int kFlyerOrder = Order::Figures + 5;

// The component sits on the home, which stays shown, and holds the figure and the dust, which
// start hidden. Hiding the home instead would hide the component's own object.
template <class Kind>
Kind& AddFairy(Object& hero, std::string_view name, Vec3 place, Colour sparkle) {
    Object& home = hero.AddChild("Fairy", place);
    Object& figure = AddAnimation(home, Looping(fmt::format("fairies/{}", name), 0.13f), {}, kFlyerOrder).object();
    figure.Add<ObjectUpDown>();
    figure.Hide();

    auto& dust = home.AddChild("Dust").Add<ParticleEmitter>(Twinkles({0.9f, 0.8f}, 5), kFlyerOrder - 1);
    dust.colour = sparkle;
    dust.object().Hide();

    auto& fairy = home.Add<Kind>();
    fairy.fairy = figure;
    fairy.effect = dust.object();
    return fairy;
}

}  // namespace

std::vector<Template> PetTemplates(Vec3 heroFeet) {
    std::vector<Template> list;
    for (int pet = PetId::EmberWhelp; pet <= PetId::CrystalElder; ++pet) {
        // Needs at least two frames. Three of them play as 0, 1, 2, 1 and then start over.
        Clip flight = Looping(fmt::format("pets/{:03}/fly", pet), 0.12f);
        // The wings come back down the way they went up.
        flight.frames.push_back(flight.frames.at(1));
        // The clip and the feet are captured by value, because the builder outlives this loop.
        list.emplace_back("Pet", [flight, heroFeet](Object& dragon) {
            dragon.SetLocalPosition(heroFeet + kPetPlace);
            AddAnimation(dragon, flight, {}, kFlyerOrder).object().Add<ObjectUpDown>();
        });
    }
    return list;
}

void AddFairies(Player& player) {
    Object& hero = player.object();
    // Only this fairy is kept in a field of the player.
    player.autoFairy = AddFairy<AutoFairy>(hero, "auto", {0.85f, 3.7f, 0}, kOrangeText);
    AddFairy<PotionFairy>(hero, "potion", {-0.2f, 3.85f, 0}, kMintTile);
    AddFairy<ManaStoneFairy>(hero, "mana", {-1.25f, 3.85f, 0}, kVioletText);
    AddFairy<WeaponFairy>(hero, "weapon", {1.75f, 3.15f, 0}, kGoldText);
}

}  // namespace game
