#pragma once

#include "save/player_fields.h"

namespace game {

/// The legacy record, which has no version and shorter equipment lists. It shares the player record's preference keys.
class SavePlayerData : public PlayerFields {
public:
    SavePlayerData();

    void Save();
    /// A record without a season takes the present month.
    void Load();
    void SaveAndLoad();
    void DeleteAll();
};

}  // namespace game
