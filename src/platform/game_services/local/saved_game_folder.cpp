#include "platform/game_services/local/saved_game_folder.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/base/log.h"
#include "platform/files/png.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPayload = "payload";
constexpr std::string_view kCover = "cover.png";
constexpr std::string_view kDetails = "details.json";

constexpr std::string_view kDraft = ".draft";
/// Added to a draft's name by the file layer for the old slot, which it keeps aside there while the draft takes the
/// slot's place on a file system that cannot swap the two at once.
constexpr std::string_view kKeptAside = "-old";

/// A save is written whole under this name beside its slot, which it then replaces. A dot keeps it out of the list.
std::string DraftOf(std::string_view name) {
    return fmt::format(".{}{}", name, kDraft);
}

std::string KeptAsideBeside(std::string_view draft) {
    return fmt::format("{}{}", draft, kKeptAside);
}

/// The slot whose draft this is. Only a draft's own name: what is kept aside while a slot is replaced ends otherwise,
/// and is no draft.
std::optional<std::string_view> SlotOfDraft(std::string_view name) {
    if (name.size() <= 1 + kDraft.size() || name.front() != '.' || !name.ends_with(kDraft)) return std::nullopt;
    const std::string_view slot = name.substr(1, name.size() - 1 - kDraft.size());
    return IsPlainFileName(slot) ? std::optional(slot) : std::nullopt;
}

/// The slot that was kept aside under this name.
std::optional<std::string_view> SlotKeptAsideAs(std::string_view name) {
    if (!name.ends_with(kKeptAside)) return std::nullopt;
    return SlotOfDraft(name.substr(0, name.size() - kKeptAside.size()));
}

}  // namespace

std::vector<SavedGameFolder::Listing> SavedGameFolder::List(std::error_code& error) const {
    std::vector<Listing> slots;
    std::vector<std::string> names = ListFolder(mPath, error);
    if (error == std::errc::no_such_file_or_directory) error.clear();
    // Before the drafts are cleared, as a slot that is put back leaves its draft with nothing beside it.
    bool mended = false;
    for (const std::string& name : names) {
        if (const std::optional<std::string_view> slot = SlotKeptAsideAs(name)) {
            MendReplace(std::string(*slot));
            mended = true;
        }
    }
    if (mended) names = ListFolder(mPath, error);
    for (const std::string& name : names) {
        if (SlotOfDraft(name)) {
            ClearDraft(name);
        } else if (Has(name)) {
            slots.push_back(Describe(name));
        }
    }
    std::sort(slots.begin(), slots.end(), [](const Listing& a, const Listing& b) {
        return std::tie(a.serial, a.name) > std::tie(b.serial, b.name);
    });
    return slots;
}

std::vector<SavedGameFolder::Listing> SavedGameFolder::List() const {
    std::error_code ignored;
    return List(ignored);
}

bool SavedGameFolder::Has(const std::string& name) const {
    return IsPlainFileName(name) && FileExists(PathOf(name, kPayload));
}

std::optional<std::string> SavedGameFolder::Payload(const std::string& name) const {
    return Read(name, kPayload);
}

engine::Sprite SavedGameFolder::Cover(const std::string& name) const {
    std::optional<engine::Bitmap> cover = DecodePng(Read(name, kCover).value_or(""));
    return cover ? engine::Sprite::FromBitmap(name, std::move(*cover)) : engine::Sprite();
}

std::error_code SavedGameFolder::Write(const std::string& name, const std::string& payload,
                                       const SavedGameDetails& details) {
    if (!IsPlainFileName(name)) return std::make_error_code(std::errc::invalid_argument);
    // Listed before the draft is begun, so that clearing away the drafts of earlier runs never reaches this one: the
    // data folder is this process's alone, and a save is written from start to end in this call.
    std::error_code error;
    const std::vector<Listing> slots = List(error);
    if (error) {
        engine::Log::Warn("The saved game \"{}\" cannot be written, as the saved games cannot be read: {}", name,
                          error.message());
        return error;
    }
    const Json described = {{"description", details.description},
                            {"playedTicks", details.playedTicks},
                            {"serial", slots.empty() ? 1 : slots.front().serial + 1}};

    // Written whole beside the slot, which it then replaces, so that a save that fails half way leaves the old slot as
    // it was, or no new one.
    const std::string draft = DraftOf(name);
    std::filesystem::remove_all(PathOf(draft), error);
    error = WriteFileSafely(PathOf(draft, kPayload), payload);
    if (!error) error = WriteFileSafely(PathOf(draft, kDetails), described.dump());
    if (!error) error = WriteFileSafely(PathOf(draft, kCover), details.coverPng);
    if (!error) error = ReplaceFolder(PathOf(draft), PathOf(name));
    if (!error) return {};
    engine::Log::Warn("The saved game \"{}\" cannot be written: {}", name, error.message());
    std::error_code ignored;
    std::filesystem::remove_all(PathOf(draft), ignored);
    return error;
}

void SavedGameFolder::Delete(const std::string& name) {
    if (!Has(name)) return;
    std::error_code error;
    std::filesystem::remove_all(PathOf(name), error);
    if (error) engine::Log::Warn("The saved game \"{}\" cannot be deleted: {}", name, error.message());
}

void SavedGameFolder::MendReplace(const std::string& name) const {
    // What is not a folder was not made here, nor is what a link leads to.
    const std::string old = PathOf(KeptAsideBeside(DraftOf(name)));
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(old, error))) return;
    if (std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), error))) {
        // The new one took the slot's place, and the old one was then being removed.
        std::filesystem::remove_all(old, error);
    } else {
        // The draft had yet to take its place: a save cut short leaves the slot as it was.
        error = RenameFile(old, PathOf(name));
    }
    if (error) engine::Log::Warn("The saved game \"{}\" cannot be mended: {}", name, error.message());
}

void SavedGameFolder::ClearDraft(const std::string& draft) const {
    // What is not a folder was not made here, nor is what a link leads to. A draft beside an old slot that could not be
    // put back may be the only whole copy of the new save, and is kept.
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(PathOf(draft), error))) return;
    if (FileExists(PathOf(KeptAsideBeside(draft)))) return;
    std::filesystem::remove_all(PathOf(draft), error);
    if (error) engine::Log::Warn("The draft \"{}\" of a saved game cannot be cleared away: {}", draft, error.message());
}

std::string SavedGameFolder::PathOf(const std::string& name, std::string_view file) const {
    return file.empty() ? fmt::format("{}/{}", mPath, name) : fmt::format("{}/{}/{}", mPath, name, file);
}

std::optional<std::string> SavedGameFolder::Read(const std::string& name, std::string_view file) const {
    return IsPlainFileName(name) ? ReadFile(PathOf(name, file)) : std::nullopt;
}

SavedGameFolder::Listing SavedGameFolder::Describe(const std::string& name) const {
    try {
        const Json details = Json::parse(Read(name, kDetails).value_or(""));
        return {name, details.at("description").get<std::string>(), details.at("serial").get<std::int32_t>()};
    } catch (const Json::exception&) {
        return {name, name};
    }
}

}  // namespace platform
