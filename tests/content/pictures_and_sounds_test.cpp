/*
 * Compares the baked pictures and sounds with the game's sources, the picture index and the lists
 * of equipment sprites. BakedNames turns files into names such as those the code asks for,
 * SourceLiterals gathers the quoted strings of the sources, and Exists decides whether a string
 * leads to a baked file. The tests use these in both directions: names in the code must have
 * files, and sound files must be named in the code. The others check that runs of frames have no
 * gaps and that differently named equipment sprites do not share the same bytes.
 */
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/registries/sprite_manager.h"
#include "engine/draw/texture.h"
#include "platform/files/files.h"
#include "support/game.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The names of the baked files in these folders.
std::set<std::string> BakedNames(std::initializer_list<const char*> kinds) {
    std::set<std::string> names;
    for (const char* kind : kinds) {
        const fs::path folder = CurrentResources().PathOf(kind);
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            // A name is the path below its kind's folder without the extension: tower/crack_0.png
            // under pictures becomes tower/crack_0. The kinds share one set, so the name no longer
            // tells which of them it came from.
            if (file.is_regular_file()) names.insert(file.path().lexically_relative(folder).replace_extension());
        }
    }
    return names;
}

/// Every string literal of the game's sources, with the file that it stands in.
std::map<std::string, std::string> SourceLiterals() {
    std::map<std::string, std::string> literals;
    for (const auto& file : fs::recursive_directory_iterator(STRAWBANE_SOURCES)) {
        if (!file.is_regular_file()) continue;
        std::istringstream lines(platform::ReadFile(file.path()).value());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("#include")) continue;
            std::istringstream pieces(line.substr(0, line.find("//")));
            // Reading up to each quotation mark yields code and literal by turns. For Load("a",
            // "b"); the pairs are Load( with a, then a comma with b; the rest of the line has no
            // literal after it, which ends the loop.
            for (std::string code, literal; std::getline(pieces, code, '"') && std::getline(pieces, literal, '"');) {
                // A literal that occurs more than once keeps the file where it was first met, as
                // emplace does not overwrite.
                literals.emplace(literal, file.path());
            }
        }
    }
    return literals;
}

bool AnyStartsWith(const std::set<std::string>& names, const std::string& start) {
    // The set is sorted, so names with this beginning stand together from the lower bound on, and
    // looking at the first of them is enough.
    const auto first = names.lower_bound(start);
    return first != names.end() && first->starts_with(start);
}

/// It is a name, a run of frames or a folder; or, if the code completes it, the start of a name.
bool Exists(const std::set<std::string>& names, const std::string& asked) {
    // Only the part before a placeholder can be checked: emblems/{} is looked up as emblems/.
    // Without a placeholder the position is npos, and substr then keeps the whole text, as for a
    // literal that ends in an underscore.
    const std::size_t placeholder = asked.find('{');
    if (placeholder != std::string::npos || asked.ends_with('_') || asked.ends_with('/')) {
        return AnyStartsWith(names, asked.substr(0, placeholder));
    }
    // A run is asked for without its number, so tower/crack is accepted because of tower/crack_0.
    return names.contains(asked) || names.contains(asked + "_0") || AnyStartsWith(names, asked + "/");
}

TEST(PictureContent, EveryPictureAndSoundThatTheCodeNamesExists) {
    Game game = Veteran();
    const std::set<std::string> names = BakedNames({"pictures", "sounds"});
    int checked = 0;
    for (const auto& [literal, file] : SourceLiterals()) {
        const std::size_t slash = literal.find('/');
        // A literal is taken for a picture or sound only if its first folder is among the baked
        // ones; other strings with a slash are passed over.
        if (slash == std::string::npos || !AnyStartsWith(names, literal.substr(0, slash + 1))) continue;
        EXPECT_TRUE(Exists(names, literal)) << literal << " in " << file;
        ++checked;
    }
    // Without a lower limit the test would also pass if no literal had been recognised.
    EXPECT_GT(checked, 20);
}

TEST(PictureContent, EveryIndexedPictureHasItsFileAndEachRunOfFramesIsWhole) {
    Game game = Veteran();
    const auto index =
        nlohmann::json::parse(platform::ReadFile(CurrentResources().PathOf("pictures/index.json")).value());
    std::map<std::string, std::set<int>> runs;
    for (const auto& [name, entry] : index.items()) {
        EXPECT_TRUE(fs::exists(CurrentResources().PathOf(fmt::format("pictures/{}.png", name)))) << name;
        // Splits tower/crack_3 into the run tower/crack and the frame 3. A name with no
        // underscore, or with anything but digits after the last one, belongs to no run.
        const std::size_t underscore = name.rfind('_');
        const std::string number = underscore == std::string::npos ? "" : name.substr(underscore + 1);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        runs[name.substr(0, underscore)].insert(std::stoi(number));
    }
    // The frames are distinct and sorted, so a run that starts at 0 is whole exactly when its last
    // number plus one equals its size. With 0, 1 and 3 the last gives 4 but the size is 3, and the
    // check fails.
    for (const auto& [run, frames] : runs) {
        // Frames are read from _0 up to the first that is missing, so a gap silently drops the rest.
        EXPECT_TRUE(*frames.begin() == 0 && *frames.rbegin() + 1 == static_cast<int>(frames.size())) << run;
        if (run.ends_with("/attack") || run.ends_with("/frame")) {
            EXPECT_GE(frames.size(), 3) << run << " swings";
        }
    }
    EXPECT_EQ(runs.at("tower/crack").size(), 5);
}

TEST(SoundContent, EveryClipIsNamedByTheCode) {
    Game game = Veteran();
    const std::map<std::string, std::string> literals = SourceLiterals();
    // The whole name must stand in the sources as one literal; a name put together at run time
    // would not count here.
    for (const std::string& name : BakedNames({"sounds"})) EXPECT_TRUE(literals.contains(name)) << name;
}

TEST(PictureContent, EachPieceOfEquipmentHasPicturesOfItsOwn) {
    Game game = Veteran();
    const SpriteManager& sprites = *Hub().spriteManager;
    // Each illustrated book holds one sprite more than the two other lists of its kind, such as
    // 161 against 160 for weapons.
    const std::pair<std::vector<Sprite>, std::size_t> folders[] = {
        {sprites.listWeapon, 160}, {sprites.listWeaponStore, 160}, {sprites.listWeaponIllustratedBook, 161},
        {sprites.listsheild, 105}, {sprites.listsheildStore, 105}, {sprites.listsheildIllustratedBook, 106},
        {sprites.listhelmet, 55},  {sprites.listhelmetStore, 55},  {sprites.listhelmetIllustratedBook, 56},
        {sprites.listcloak, 55},   {sprites.listcloakStore, 55},   {sprites.listcloakIllustratedBook, 56},
    };
    // The first sprite with given bytes fixes the name for them. The same picture may thus return
    // in the store and the book under its own name, but a copy under another name fails.
    std::map<std::string, std::string> nameByBytes;
    for (const auto& [folder, count] : folders) {
        EXPECT_EQ(folder.size(), count);
        for (const Sprite& sprite : folder) {
            const auto first =
                nameByBytes.emplace(platform::ReadFile(sprite->texture->file).value(), sprite->name).first;
            EXPECT_EQ(first->second, sprite->name);
        }
    }
    EXPECT_EQ(LoadSprites("bullets").size(), 160);
}

}  // namespace
}  // namespace game
