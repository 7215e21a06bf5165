/*
 * Checks how pictures and templates are looked up by path and by folder. The picture tests write a
 * small index into a temporary folder and build the resources from it, while the template test
 * registers templates by hand and needs no folder at all.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/texture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A baked assets folder that holds nothing but an index of pictures.
class AssetsFolder {
public:
    explicit AssetsFolder(const std::string& index) {
        std::filesystem::create_directories(mPath / "pictures");
        std::ofstream(mPath / "pictures/index.json") << index;
    }
    ~AssetsFolder() { std::filesystem::remove_all(mPath); }

    std::string Path() const { return mPath; }

private:
    // The process id keeps test programs that run side by side apart. Two of these folders alive
    // in one process would share the path, and the first to go would delete both.
    std::filesystem::path mPath =
        std::filesystem::temp_directory_path() / ("resources-test-" + std::to_string(getpid()));
};

std::vector<std::string> Names(const std::vector<Sprite>& sprites) {
    std::vector<std::string> names;
    for (const Sprite& sprite : sprites) names.push_back(sprite->name);
    return names;
}

TEST(Resources, FindPicturesByPathAndFolderWithYUp) {
    // Boxes are stored as left, top, width and height with y down. For "a/one", y runs from -30 to
    // 10, which flipped becomes -10 to 30.
    const AssetsFolder folder(R"({"a/two": {"box": [0, 0, 1, 1]}, "a/one": {"box": [-10, -30, 20, 40]},
                                  "a/b/three": {"box": [0, 0, 1, 1]}, "ab/four": {"box": [0, 0, 1, 1]}})");
    const Resources resources(folder.Path());
    EXPECT_THAT(Names(resources.SpritesIn("a")), ElementsAre("a/one", "a/two"));
    EXPECT_THAT(Names(resources.SpritesIn("a/b")), ElementsAre("a/b/three"));
    EXPECT_THAT(resources.SpritesIn("nowhere"), testing::IsEmpty());

    const Sprite one = resources.FindSprite("a/one");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->box, (Box{{-10, -10}, {10, 30}}));
    EXPECT_EQ(one->texture->file, folder.Path() + "/pictures/a/one.png");
    EXPECT_FALSE(resources.FindSprite("a"));
}

TEST(Resources, FindTemplatesDirectlyInAFolder) {
    Resources resources("nowhere");
    // Two lie directly in "Bullet"; "Bullet/big/3" is one level too deep and "Bullets/4" merely
    // shares the first letters.
    for (const char* path : {"Bullet/2", "Bullet/1", "Bullet/big/3", "Bullets/4"}) {
        resources.AddTemplate(path, Template(path, [](Object&) {}));
    }
    EXPECT_EQ(resources.TemplatesIn("Bullet").size(), 2);
    EXPECT_FALSE(resources.Read("pictures/index.json"));
}

TEST(Resources, ADamagedIndexOfPicturesSaysWhatToDo) {
    const AssetsFolder folder(R"({"a": {"box": [0, 0]}})");
    EXPECT_THAT([&] { Resources{folder.Path()}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("build the game again")));
}

}  // namespace
}  // namespace engine
