/*
 * Makes a shot template from each picture of a weapon's bullet and of a pet's. Weapon shots are
 * registered with the resources under numbered names, while pet shots are returned as a list whose
 * positions count. In both cases the order of the pictures alone decides whose shot is whose.
 */
#include "scenes/stage/shots.h"

#include "battle/bullets/bullet.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/party_bullet.h"
#include "core/hub/data_manager.h"
#include "core/sound/sound_play.h"
#include "engine/contacts/trigger.h"
#include "engine/resources/resources.h"
#include "scenes/kit/palette.h"

namespace game {
namespace {

/// Even at a critical's double size, a shot starts clear of its own hero.
constexpr float kBulletRadius = 0.3f;
constexpr float kPetBulletRadius = 0.45f;
constexpr float kSpinDegreesPerSecond = 720;

constexpr int kFirstMagicWeapon = 60;
constexpr int kFirstFlamingWeapon = 120;

/// Weapons sound by how they shoot, and grander further down the table.
std::string_view SoundOf(int weapon) {
    // The table counts types from 1 and the enumeration from 0. The type is tested before the
    // weapon's number, so a Ground weapon 130 sounds heavy and not like flame. Among the other
    // types, 0 to 59 slash, 60 to 119 sound magic and 120 onwards flame.
    const auto type = static_cast<BulletType>(Hub().GetWeaponData(weapon)->type - 1);
    if (type == BulletType::Ground) return "shots/heavy";
    if (type == BulletType::Curve) return "shots/arrow";
    if (weapon >= kFirstFlamingWeapon) return "shots/flame";
    return weapon >= kFirstMagicWeapon ? "shots/magic" : "shots/slash";
}

Template BulletTemplate(const Sprite& sprite, int weapon) {
    return {"Bullet", [sprite, weapon](Object& shot) {
                shot.Add<SpriteRenderer>(sprite, Order::Bullets);
                shot.Add<CircleTrigger>(kBulletRadius);
                auto& bullet = shot.Add<Bullet>();
                bullet.localRotatePower = kSpinDegreesPerSecond;
                // The weapon's data is looked up as a shot is made, not when the templates are
                // registered. Neither sound is started here; both are handed to the bullet.
                bullet.shotSound = shot.Add<SoundPlay>(SoundOf(weapon));
                bullet.criticalSound = shot.Add<SoundPlay>("shots/critical");
            }};
}

}  // namespace

void AddBulletTemplates(Resources& resources) {
    int weapon = 0;
    for (const Sprite& sprite : resources.SpritesIn("bullets")) {
        // Three digits with leading zeros, so weapon 7 is found under 007. A picture added in the
        // middle would shift every later weapon.
        resources.AddTemplate(fmt::format("{}/{:03}", BulletManager::kFolder, weapon), BulletTemplate(sprite, weapon));
        ++weapon;
    }
}

std::vector<Template> PetBulletTemplates() {
    std::vector<Template> list;
    for (const Sprite& sprite : LoadSprites("pet_bullets")) {
        list.emplace_back("Pet bullet", [sprite](Object& shot) {
            shot.Add<SpriteRenderer>(sprite, Order::Bullets);
            shot.Add<CircleTrigger>(kPetBulletRadius);
            // Unlike a weapon's shot, this one sounds as soon as it is made.
            shot.Add<SoundPlay>("shots/flame").IsPlay = true;
            shot.Add<PartyBullet>();
        });
    }
    return list;
}

}  // namespace game
