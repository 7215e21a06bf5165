#pragma once

#include <functional>
#include <system_error>

#include "save/player_fields.h"

namespace game {

class MemoryStream;
class SavePlayerData;

/// The player's record: all the progress that outlives the process.
class SavePlayerNewData : public PlayerFields {
public:
    /// The format of the data last loaded, and the format that this program writes.
    int version = 0;
    int thisVersion = 3;
    /// The year of the season of pvpSeasonMonth, which only the preference store keeps. A record without it, as a
    /// snapshot or one stored before, takes the year that makes its month the latest one not after today. 0 with
    /// the month before the first season check.
    int pvpSeasonYear = 0;
    /// Pays what the player has won but not been given yet. A save stores the record as it would be after that, so a
    /// load leaves nothing owed.
    std::function<void(PlayerFields&)> owed;
    /// Why the last save could not be written; nothing once one has been. The record lives on in memory meanwhile.
    std::error_code saveFailure;

    /// Writes every field to the preference store, and flushes it. Returns why that failed, if it did.
    std::error_code Save();
    /// Takes the stored values as they are; whatever the store lacks gets a new player's value.
    void Load();
    void SaveAndLoad();
    /// Resets the progress in memory, but for the season, the pet, the doll and the language.
    void DeleteAll();

    /// Writes the snapshot that is kept in the cloud.
    void BinaryDataSave(MemoryStream& mem);
    /// False, with the record unchanged, if the snapshot is malformed.
    bool BinaryDataLoad(MemoryStream& mem);
    /// Takes over a legacy record. False, with this record unchanged, if there is none or its lists do not fit.
    bool OldDataLoad(const SavePlayerData* legacy);
};

}  // namespace game
