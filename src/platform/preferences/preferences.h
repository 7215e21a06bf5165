#pragma once

#include <memory>

#include "platform/files/files.h"
#include "platform/preferences/preference_value.h"

namespace platform {

class PreferenceFile;

/// Typed values under text keys, which outlive the process once they are flushed.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences();
    /// The store of a data folder. Throws std::runtime_error, with a line for the player, if its files cannot be read
    /// or the folder cannot be written to; they are left as they are.
    explicit Preferences(const std::string& folder, Durability durability = Durability::Synced);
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
    /// From now on nothing reaches the file.
    void Seal();

private:
    const PreferenceValue* Find(std::string_view key, const PreferenceValue& example) const;

    std::unique_ptr<PreferenceFile> mFile;
    PreferenceEntries mEntries;
    bool mChanged = false;
};

}  // namespace platform
