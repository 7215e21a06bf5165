/*
 * Builds the "World" object with the hub's settings, scene changes, sounds and sprites, then adds
 * the console to the scene itself. It returns references to the object and its loading manager, so
 * that a scene's builder can go on from there.
 */
#include "scenes/common/world_root.h"

#include "core/hub/duel_tiers.h"
#include "core/hub/world_setting.h"
#include "core/names.h"
#include "core/registries/sprite_manager.h"
#include "core/sound/sound_manager.h"
#include "scenes/common/console_window.h"

namespace game {
namespace {

void AddSounds(Object& world) {
    auto& sounds = world.Add<SoundManager>();
    for (const char* name : {"ui/click", "ui/success", "ui/potion", "ui/rebirth"}) {
        auto& sound = world.Add<SoundPlay>(name);
        // Right after the hub, because windows play these as they are created.
        sound.activationOrder = std::numeric_limits<int>::min() + 1;
        sounds.list.emplace_back(sound);
    }
}

void AddSprites(Object& world) {
    auto& sprites = world.Add<SpriteManager>();
    // Pictures are added in the order of the tiers, so a tier's number is also its index:
    // "emblems/0" comes first.
    for (std::size_t tier = 0; tier < kDuelTiers.size(); ++tier) {
        sprites.pvpSymbolList.push_back(LoadSprite(fmt::format("emblems/{}", tier)));
    }
    sprites.pvpSymbolBackGroundList = LoadFrames("emblems/back");
}

}  // namespace

WorldRoot AddWorldRoot(Object& scene) {
    Object& world = scene.AddChild("World");
    world.SetTag(Tag::World);
    world.Add<WorldSetting>();
    auto& loading = world.Add<LoadingManager>();
    AddSounds(world);
    AddSprites(world);
    AddConsole(scene);
    return {world, loading};
}

}  // namespace game
