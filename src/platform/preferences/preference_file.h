#pragma once

#include "platform/files/files.h"
#include "platform/preferences/preference_value.h"

namespace platform {

/// Keeps the preferences in a folder: in preferences.json, with the last good copy beside it.
/// A damaged file is moved aside under a name of its own, and is never overwritten or deleted.
class PreferenceFile {
public:
    PreferenceFile(const std::string& folder, Durability durability);

    /// The file's entries, or else the copy's, or else none.
    PreferenceEntries Load();
    /// Logs an error if it fails.
    bool Save(const PreferenceEntries& entries);

private:
    struct Slot {
        std::string path;
        /// It is damaged and could not be moved yet.
        bool inTheWay = false;

        std::optional<PreferenceEntries> Read();
        std::error_code Write(std::string_view text, Durability durability);
        std::error_code SetAside();
    };

    Slot mFile;
    Slot mCopy;
    Durability mDurability;
};

}  // namespace platform
