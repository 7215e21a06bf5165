/*
 * Reads the picture index once, at construction, into sprites sorted by name, and keeps templates
 * in a second map sorted by path. Both folder queries share one search over such a map, while
 * plain files are read from disk at each call.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/draw/texture.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr std::string_view kPictureIndex = "pictures/index.json";

/// The index has y down and clockwise angles, as the art has.
Sprite ReadSprite(const std::string& name, std::string file, const nlohmann::json& entry) {
    auto texture = std::make_shared<Texture>();
    texture->file = std::move(file);
    const auto [x, y, width, height] = entry.at("box").get<std::array<float, 4>>();
    // Flipping y swaps the box's edges: x 10, y 20, width 30 and height 40 give corners (10, -60)
    // and (40, -20).
    SpriteData sprite{name, std::move(texture), {{x, -y - height}, {x + width, -y}}};
    if (entry.contains("slice")) {
        const auto [left, top, right, bottom] = entry["slice"].get<std::array<float, 4>>();
        sprite.slice = {left, top, right, bottom};
    }
    if (entry.contains("marks")) {
        for (const auto& mark : entry["marks"].items()) {
            const auto [markX, markY, degrees] = mark.value().get<std::array<float, 3>>();
            // With y flipped, a clockwise angle has to change its sign as well.
            sprite.marks[mark.key()] = {Vec3(markX, -markY, 0) / kPictureUnitsPerWorldUnit, -degrees};
        }
    }
    return Sprite(std::make_shared<SpriteData>(std::move(sprite)));
}

template <class T>
std::vector<T> InFolder(const std::map<std::string, T, std::less<>>& byPath, std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    std::vector<T> found;
    // Paths that share a prefix are neighbours in the sorted map, so the loop can stop at the
    // first that lacks it. The slash in the prefix keeps "ui" from matching "uikit/a".
    for (auto entry = byPath.lower_bound(prefix); entry != byPath.end() && entry->first.starts_with(prefix); ++entry) {
        // A further slash means a subfolder: for "ui", "ui/a" is taken and "ui/b/c" is passed
        // over.
        if (entry->first.find('/', prefix.size()) == std::string::npos) found.push_back(entry->second);
    }
    return found;
}

}  // namespace

Resources::Resources(std::string folder) : mFolder(std::move(folder)) {
    const auto text = Read(kPictureIndex);
    // A folder without an index is allowed and simply has no sprites.
    if (!text) return;
    try {
        const auto index = nlohmann::json::parse(*text);
        for (const auto& entry : index.items()) {
            const std::string& name = entry.key();
            mSprites.emplace(name, ReadSprite(name, PathOf("pictures/" + name + ".png"), entry.value()));
        }
    } catch (const nlohmann::json::exception& failure) {
        // Reached for text that does not parse and also for an entry with a missing "box" or
        // values of the wrong type.
        throw std::runtime_error(PathOf(kPictureIndex) + " is damaged; build the game again (" + failure.what() + ")");
    }
}

std::string Resources::PathOf(std::string_view file) const {
    return mFolder + "/" + std::string(file);
}

std::optional<std::string> Resources::Read(std::string_view file) const {
    const std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) return {};
    std::ostringstream content;
    // An empty file gives an empty string, which callers can tell from the nothing returned for a
    // file that does not open.
    content << stream.rdbuf();
    return std::move(content).str();
}

Sprite Resources::FindSprite(std::string_view name) const {
    const auto entry = mSprites.find(name);
    return entry == mSprites.end() ? Sprite() : entry->second;
}

std::vector<Sprite> Resources::SpritesIn(std::string_view folder) const {
    return InFolder(mSprites, folder);
}

void Resources::AddTemplate(std::string path, Template recipe) {
    // A template already at this path is replaced.
    mTemplates[std::move(path)] = std::move(recipe);
}

std::vector<Template> Resources::TemplatesIn(std::string_view folder) const {
    return InFolder(mTemplates, folder);
}

Resources& CurrentResources() {
    return World::Current().resources();
}

}  // namespace engine
