/*
 * Gives a save test its own device, preference store and world with a set date, and helpers to
 * load, fill and flatten a record. Scramble and Values walk the same layout entries, pairs of a
 * key and a pointer into the record, so a field added to the layout is covered by both without a
 * change here.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/world.h"
#include "platform/device.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"
#include "platform/preferences/preferences.h"
#include "save/record_layout.h"
#include "save/save_player_new_data.h"

namespace game {

/// A device with an empty preference store, in a world whose calendar stands in March.
class SaveTest : public testing::Test {
protected:
    platform::Preferences& Store() { return mDevice.preferences(); }

    // Load takes no store, so it depends on the fixture's device being alive.
    static SavePlayerNewData Loaded() {
        SavePlayerNewData record;
        record.Load();
        return record;
    }

    /// Gives every field a value that no other field has. What is always owned stays owned.
    static void Scramble(PlayerFields& record) {
        int next = 1000;
        for (const RecordEntry& entry : EntriesOf(record)) {
            // Whole numbers lose the half and fractions keep it: 1001.5 is stored as 1001 or
            // 1001.5. The 64-bit values lie above 2 to the 60th, where a detour through a 32-bit
            // number or a double would change them.
            const auto set = [&]<class T>(T* value) {
                if constexpr (std::same_as<T, std::string>) {
                    *value = "짚 straw";
                } else if constexpr (std::same_as<T, bool>) {
                    *value = true;
                } else if constexpr (std::same_as<T, std::int64_t>) {
                    *value = (std::int64_t{1} << 60) + ++next;
                } else {
                    *value = static_cast<T>(++next + 0.5);
                }
            };
            std::visit(set, entry.value);
        }
        // Must follow the walk, which has just overwritten these. A load sets first pieces back to
        // 1, so other numbers would not survive a round trip.
        record.itemWeaponList[0] = record.itemSheildList[0] = record.itemHelmetList[0] = record.itemCloakList[0] = 1;
        record.characterList[0]->buy = record.guildInfoData[0]->buy = 1;
    }

    static platform::PreferenceEntries Values(PlayerFields& record) {
        platform::PreferenceEntries values;
        for (const RecordEntry& entry : EntriesOf(record)) {
            std::visit([&](const auto* value) { values.emplace(entry.key, *value); }, entry.value);
        }
        return values;
    }

private:
    static engine::DateTime March() { return {2024, 3, 9}; }

    // Comes before the device and the world, which take its path when they are built, and is
    // removed after both.
    platform::TemporaryFolder mFolder;
    platform::Device mDevice{{.assetFolder = platform::FindAssetFolder("strawbane"),
                              .dataFolder = mFolder.Path(),
                              .durability = platform::Durability::Unsynced}};
    engine::World mWorld{{.assetFolder = mFolder.Path(), .oracle = std::make_unique<engine::SeededOracle>(1, March)}};
};

}  // namespace game
