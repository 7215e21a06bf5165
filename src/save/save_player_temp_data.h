#pragma once

namespace game {

/// One flag that is stored beside the player's record.
class SavePlayerTempData {
public:
    bool pvpSeaonBugResultOneMore = false;

    /// Leaves flushing the store to whoever saves next.
    void Save() const;
    void Load();
    void SaveAndLoad();
};

}  // namespace game
