#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/objects/template.h"

namespace engine {

/// What the game loads by path: the files and pictures of the baked assets folder, and templates given at start-up.
class Resources {
public:
    /// Throws std::runtime_error if the folder has an index of pictures that cannot be read.
    explicit Resources(std::string folder);

    /// Where a file such as "sounds/ui/click.wav" lies.
    std::string PathOf(std::string_view file) const;
    /// Nothing if it is missing or cannot be read.
    std::optional<std::string> Read(std::string_view file) const;

    /// Empty if there is none.
    Sprite FindSprite(std::string_view name) const;
    std::vector<Sprite> SpritesIn(std::string_view folder) const;

    void AddTemplate(std::string path, Template recipe);
    /// Those directly in a folder, in the order of their names.
    std::vector<Template> TemplatesIn(std::string_view folder) const;

private:
    std::string mFolder;
    std::map<std::string, Sprite, std::less<>> mSprites;
    std::map<std::string, Template, std::less<>> mTemplates;
};

Resources& CurrentResources();

}  // namespace engine
