#pragma once

#include "platform/files/files.h"
#include "platform/preferences/preference_value.h"
#include "platform/preferences/preferences.h"

namespace platform {

/// Keeps the preferences in a folder: in preferences.json, with the last good copy beside it.
/// A damaged file is moved aside under a name of its own, and is never overwritten or deleted.
class PreferenceFile {
public:
    PreferenceFile(const std::string& folder, Durability durability);

    /// The file's entries, or else the copy's, or else none. A damaged copy is set aside too, so that no save
    /// replaces it. Throws std::runtime_error, with a line for the player, if either cannot be read or the folder
    /// cannot be written to, and then touches neither.
    PreferenceEntries Load();
    /// Throws as Load does if either file cannot be read or the folder cannot be written to; reads no further and
    /// writes nothing.
    void Check();
    /// What the last load came to.
    const PreferenceRecovery& Recovery() const { return mRecovery; }
    /// Logs an error if it fails, and returns why. The copy is written after the file, and failing to write it
    /// alone leaves the entries saved.
    std::error_code Save(const PreferenceEntries& entries);

private:
    struct Slot {
        std::string path;
        /// What the file held, if it is there, until Read takes it.
        std::optional<std::string> bytes;
        /// It is damaged and could not be moved yet.
        bool inTheWay = false;
        /// Where it was moved to when it was found damaged.
        std::string setAsideAs;

        /// Throws if the file is there but cannot be read.
        void Fetch();
        std::optional<PreferenceEntries> Read();
        std::error_code Write(std::string_view text, Durability durability);
        std::error_code SetAside();
    };

    /// The places where this load set damaged files aside.
    std::vector<std::string> SetAsideNow() const;

    Slot mFile;
    Slot mCopy;
    Durability mDurability;
    PreferenceRecovery mRecovery;
};

}  // namespace platform
