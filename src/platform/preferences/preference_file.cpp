#include "platform/preferences/preference_file.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "platform/files/player_files.h"
#include "platform/preferences/preference_format.h"

namespace platform {
namespace {

namespace Log = engine::Log;

void RequireWritable(const std::string& folder) {
    if (const std::error_code error = WhyNotWritable(folder)) {
        throw std::runtime_error(fmt::format("The folder {} cannot be written to ({}): {}", folder, error.message(),
                                             PlayerFiles::Remedy(error)));
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& folder, Durability durability)
    : mFile{fmt::format("{}/{}.json", folder, PlayerFiles::kPreferences)},
      mCopy{fmt::format("{}/{}.last-good.json", folder, PlayerFiles::kPreferences)},
      mDurability(durability) {}

void PreferenceFile::Check() {
    // A file that cannot be read is not damaged: most likely it is another user's, and it may well be sound. So it is
    // left as it is, and nothing is started over it; nor in a folder where no save could be kept.
    mFile.Fetch();
    mCopy.Fetch();
    RequireWritable(std::filesystem::path(mFile.path).parent_path());
}

PreferenceEntries PreferenceFile::Load() {
    Check();
    if (!mFile.bytes && !mCopy.bytes) return {};
    if (std::optional<PreferenceEntries> entries = mFile.Read()) {
        // Only read to be set aside if it is damaged, before the next save puts a good copy in its place.
        mCopy.Read();
        return std::move(*entries);
    }
    if (std::optional<PreferenceEntries> entries = mCopy.Read()) {
        Log::Warn("Loaded the last good copy of the preferences, {}", mCopy.path);
        mRecovery = {PreferenceRecovery::Kind::FromCopy, SetAsideNow()};
        Save(*entries);
        return std::move(*entries);
    }
    Log::Error("The preferences are damaged and there is no good copy of them: starting afresh");
    mRecovery = {PreferenceRecovery::Kind::Afresh, SetAsideNow()};
    return {};
}

std::vector<std::string> PreferenceFile::SetAsideNow() const {
    std::vector<std::string> places;
    for (const Slot* slot : {&mFile, &mCopy}) {
        if (!slot->setAsideAs.empty()) places.push_back(slot->setAsideAs);
    }
    return places;
}

std::error_code PreferenceFile::Save(const PreferenceEntries& entries) {
    const std::string text = FormatPreferences(entries);
    if (const std::error_code error = mFile.Write(text, mDurability)) {
        Log::Error("The preferences cannot be written to {}: {}", mFile.path, error.message());
        return error;
    }
    // The file is safe by now, so the frame need not wait for its copy to reach the disk as well.
    if (const std::error_code error = mCopy.Write(text, Durability::Unsynced)) {
        Log::Error("The copy of the preferences cannot be written to {}: {}", mCopy.path, error.message());
    }
    return {};
}

void PreferenceFile::Slot::Fetch() {
    std::error_code error;
    bytes = ReadFile(path, error);
    if (error == std::errc::file_too_large || error == std::errc::is_a_directory) {
        // No record at all, to be set aside as any other damage.
        bytes.emplace();
    } else if (error && error != std::errc::no_such_file_or_directory) {
        throw std::runtime_error(
            fmt::format("{} cannot be read ({}): {}", path, error.message(), PlayerFiles::Remedy(error)));
    }
}

std::optional<PreferenceEntries> PreferenceFile::Slot::Read() {
    if (!bytes) return std::nullopt;
    std::optional<PreferenceEntries> entries = ParsePreferences(*std::exchange(bytes, std::nullopt));
    if (entries) return entries;
    if (const std::error_code error = SetAside()) {
        Log::Error("{} is damaged and cannot be set aside: {}", path, error.message());
    }
    return std::nullopt;
}

std::error_code PreferenceFile::Slot::Write(std::string_view text, Durability durability) {
    if (inTheWay) {
        if (const std::error_code error = SetAside()) return error;
    }
    return WriteFileSafely(path, text, durability);
}

std::error_code PreferenceFile::Slot::SetAside() {
    std::string aside;
    for (int number = 1; aside.empty() || FileExists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    const std::error_code error = RenameFile(path, aside);
    inTheWay = error && error != std::errc::no_such_file_or_directory;
    if (inTheWay) return error;
    if (!error) setAsideAs = aside;
    Log::Warn("{} is damaged, and was set aside as {}", path, aside);
    return {};
}

}  // namespace platform
