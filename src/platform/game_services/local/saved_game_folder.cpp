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

}  // namespace

std::vector<SavedGameFolder::Listing> SavedGameFolder::List() const {
    std::vector<Listing> slots;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(mPath, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (Has(name)) slots.push_back(Describe(name));
    }
    std::sort(slots.begin(), slots.end(), [](const Listing& a, const Listing& b) {
        return std::tie(a.serial, a.name) > std::tie(b.serial, b.name);
    });
    return slots;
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

bool SavedGameFolder::Write(const std::string& name, const std::string& payload, const SavedGameDetails& details) {
    if (!IsPlainFileName(name)) return false;
    const std::vector<Listing> slots = List();
    const Json described = {{"description", details.description},
                            {"playedTicks", details.playedTicks},
                            {"serial", slots.empty() ? 1 : slots.front().serial + 1}};

    // Written whole beside the slot, which it then replaces, so that a save that fails half way leaves the old slot as
    // it was, or no new one. A dot keeps the draft out of the list should the game die before it is cleared away.
    const std::string draft = fmt::format(".{}.draft", name);
    std::error_code error;
    std::filesystem::remove_all(PathOf(draft), error);
    error = WriteFileSafely(PathOf(draft, kPayload), payload);
    if (!error) error = WriteFileSafely(PathOf(draft, kDetails), described.dump());
    if (!error) error = WriteFileSafely(PathOf(draft, kCover), details.coverPng);
    if (!error) error = ReplaceFolder(PathOf(draft), PathOf(name));
    if (!error) return true;
    engine::Log::Warn("The saved game \"{}\" cannot be written: {}", name, error.message());
    std::filesystem::remove_all(PathOf(draft), error);
    return false;
}

void SavedGameFolder::Delete(const std::string& name) {
    if (!Has(name)) return;
    std::error_code error;
    std::filesystem::remove_all(PathOf(name), error);
    if (error) engine::Log::Warn("The saved game \"{}\" cannot be deleted: {}", name, error.message());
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
