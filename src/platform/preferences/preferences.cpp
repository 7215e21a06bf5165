/*
 * Keeps the entries in memory and writes them all out through PreferenceFile when Flush finds a
 * change. Without a file, because the store was made so or has been sealed, edits still work but
 * stay in memory.
 */
#include "platform/preferences/preferences.h"

#include "engine/base/log.h"
#include "platform/preferences/preference_file.h"

namespace platform {

Preferences::Preferences() = default;

// Relies on the order in which the members are declared: Load needs mFile, and Recovery tells of a
// load only after it has run.
Preferences::Preferences(const std::string& folder, Durability durability)
    : mFile(std::make_unique<PreferenceFile>(folder, durability)),
      mEntries(mFile->Load()),
      mRecovery(mFile->Recovery()) {}

Preferences::~Preferences() = default;

void Preferences::Check(const std::string& folder) {
    PreferenceFile(folder, Durability::Unsynced).Check();
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto found = mEntries.find(key);
    if (found == mEntries.end()) {
        mEntries.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    mChanged = true;
}

void Preferences::Delete(std::string_view key) {
    if (mEntries.erase(std::string(key)) > 0) mChanged = true;
}

bool Preferences::Flush() {
    if (mFile && mChanged) {
        mFailure = mFile->Save(mEntries);
        // An error code is true when it holds an error, so a failed save stays pending.
        mChanged = static_cast<bool>(mFailure);
    }
    return !mFile || !mChanged;
}

void Preferences::Seal() {
    mFile.reset();
}

const PreferenceValue* Preferences::Find(std::string_view key, const PreferenceValue& example) const {
    const auto found = mEntries.find(key);
    if (found == mEntries.end()) return nullptr;
    if (found->second.index() == example.index()) return &found->second;
    engine::Log::Error("The preference \"{}\" is read as another type than it was written", key);
    return nullptr;
}

}  // namespace platform
