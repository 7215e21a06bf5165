/*
 * Sets up the hub, the local services and the scenes, then opens the main scene. It also offers
 * the record as preference entries and tells whether a run is in play; both can be asked before a
 * hub exists.
 */
#include "scenes/game.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/hub/data_manager.h"
#include "engine/world.h"
#include "platform/share/local_share_sheet.h"
#include "save/record_layout.h"
#include "scenes/kit/window.h"
#include "scenes/main/main_scene.h"
#include "scenes/modes/boss_scene.h"
#include "scenes/modes/duel_scene.h"
#include "scenes/modes/dungeon_scene.h"
#include "scenes/modes/tower_scene.h"
#include "scenes/services/adverts/local_adverts.h"
#include "scenes/services/game_services/local_services.h"
#include "scenes/stage/shots.h"
#include "scenes/start/loading_scene.h"

namespace game {
namespace {

/// By StoreBuildType.
constexpr std::array<std::string_view, 6> kFlavours = {"googleFree",   "googlePayMent", "appleFree",
                                                       "applePayMent", "onstore",       "udp"};

// Turns a name into its StoreBuildType by position, so "appleFree", at index 2, becomes the enum's
// value 2. The table must therefore keep the enum's order. An unknown name throws.
StoreBuildType FlavourNamed(std::string_view name) {
    const auto* found = std::find(kFlavours.begin(), kFlavours.end(), name);
    if (found == kFlavours.end()) throw std::runtime_error(fmt::format("There is no flavour named \"{}\".", name));
    return static_cast<StoreBuildType>(found - kFlavours.begin());
}

void AddScenes(World& world) {
    world.AddScene(SceneName::Loading, BuildLoadingScene);
    world.AddScene(SceneName::Main, BuildMainScene);
    world.AddScene(SceneName::Boss, BuildBossScene);
    world.AddScene(SceneName::Duel, BuildDuelScene);
    world.AddScene(SceneName::Tower, BuildTowerScene);
    world.AddScene(SceneName::Dungeon, BuildDungeonScene);
}

}  // namespace

void Launch(World& world, const LaunchOptions& options) {
    DataManager& hub = Hub();
    // The name is resolved before anything is assigned, so an unknown flavour leaves the hub's
    // store type as it was.
    hub.storeType = FlavourNamed(options.flavour.empty() ? STRAWBANE_FLAVOUR : options.flavour);
    hub.showLogo = options.skipLogo;
    // A table that cannot be loaded throws here, before services are installed or a scene is
    // opened.
    hub.RequireTables();
    AddBulletTemplates(world.resources());
    InstallLocalAdverts();
    InstallLocalGameServices();
    platform::CurrentDevice().Install<platform::LocalShareSheet>();
    platform::CurrentDevice().keyboard().SetLook(TypingFieldLook());
    // Scenes have to be registered before one can be opened by name.
    AddScenes(world);
    world.OpenScene(SceneName::Main);
}

platform::PreferenceEntries RecordEntries() {
    const SavePlayerNewData fresh;
    // Only the PlayerFields part of the live record is taken, which is why the version and the
    // season year are added separately below.
    PlayerFields record = DataManager::Exists() ? Record() : NewPlayerFields();
    platform::PreferenceEntries entries{{kVersionKey, DataManager::Exists() ? Record().version : fresh.thisVersion},
                                        {kSeasonYearKey, DataManager::Exists() ? Record().pvpSeasonYear : 0}};
    for (const RecordEntry& entry : EntriesOf(record)) {
        // The entries point into the local record, so their values are taken out before it goes
        // out of scope.
        std::visit([&](const auto* value) { entries.emplace(entry.key, *value); }, entry.value);
    }
    return entries;
}

bool IsGamePlaying() {
    // Exists comes first, so that Hub is not called while there is no hub.
    return DataManager::Exists() && Hub().gamePlaying;
}

}  // namespace game
