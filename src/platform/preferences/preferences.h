#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/files.h"
#include "platform/preferences/preference_value.h"

namespace platform {

class PreferenceFile;

/// What opening a store's file came to.
struct PreferenceRecovery {
    enum class Kind {
        /// The file was read whole, or there was none yet.
        Whole,
        /// The file was damaged or missing, and its last good copy was read instead.
        FromCopy,
        /// The file and its copy were both damaged: the store starts empty.
        Afresh,
    };
    Kind kind = Kind::Whole;
    /// Where the damaged files were moved to, for the player to find them.
    std::vector<std::string> setAside;
};

/// Typed values under text keys, which outlive the process once they are flushed.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences();
    /// The store of a data folder. Throws std::runtime_error, with a line for the player, if its files cannot be read
    /// or the folder cannot be written to; they are left as they are.
    explicit Preferences(const std::string& folder, Durability durability = Durability::Synced);
    /// Throws as opening the store of a data folder would if its files cannot be read or the folder cannot be written
    /// to, and writes nothing, as opening it may.
    static void Check(const std::string& folder);
    /// Does not flush.
    ~Preferences();

    bool Has(std::string_view key) const { return mEntries.contains(key); }
    /// T is one of PreferenceValue's types. An absent key gives 0, false or the empty string; so does one that holds
    /// another type, which is logged as an error.
    template <class T>
    T Get(std::string_view key) const {
        const PreferenceValue* value = Find(key, T{});
        return value ? std::get<T>(*value) : T{};
    }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    const PreferenceEntries& Entries() const { return mEntries; }

    /// Writes what has changed. A failure is logged as an error and leaves the old file whole; the next flush tries
    /// again. False after one.
    bool Flush();
    /// Why the last flush could not write the file; nothing once one has.
    const std::error_code& Failure() const { return mFailure; }
    /// How the file was found when the store was opened.
    const PreferenceRecovery& Recovery() const { return mRecovery; }
    /// From now on nothing reaches the file.
    void Seal();

private:
    const PreferenceValue* Find(std::string_view key, const PreferenceValue& example) const;

    std::unique_ptr<PreferenceFile> mFile;
    PreferenceEntries mEntries;
    PreferenceRecovery mRecovery;
    bool mChanged = false;
    std::error_code mFailure;
};

}  // namespace platform
