/*
 * Checks that files are written whole or not at all, and that reading, naming and decoding refuse
 * bad input. WriteFileSafely returns an error code, so a false result means success. FileFaults
 * simulates a full disk and denied folders while it is in scope.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/files/file_faults.h"
#include "platform/files/folders.h"
#include "platform/files/png.h"
#include "platform/files/temporary_folder.h"

namespace platform {
namespace {

TEST(Files, WritesIntoNewFoldersAndReadsWithinALimit) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("a/b/file");
    // The zero bytes show that content is handled by length and does not end at the first zero.
    const std::string bytes = std::string(100'000, '\0') + "end";
    ASSERT_FALSE(WriteFileSafely(path, bytes));
    EXPECT_EQ(ReadFile(path, bytes.size()), bytes);
    // A file one byte over the limit gives nothing at all, not a shortened text.
    EXPECT_FALSE(ReadFile(path, bytes.size() - 1));
    EXPECT_FALSE(ReadFile(folder.Path()));
    // The parent is a file, so the folder cannot be made and an error comes back.
    EXPECT_TRUE(WriteFileSafely(path + "/below a file", "x"));
}

TEST(Files, WritesIntoADeviceWithoutReplacingIt) {
    const TemporaryFolder folder;
    // Replacing the link by a new file would make "gone" readable. Writing through it reads back
    // as empty.
    std::filesystem::create_symlink("/dev/null", folder.PathOf("sink"));
    EXPECT_FALSE(WriteFileSafely(folder.PathOf("sink"), "gone"));
    EXPECT_EQ(ReadFile(folder.PathOf("sink")), "");
}

TEST(FileFaults, AFullDiskOrADeniedPlaceLeavesTheOldFileWholeAndSaysWhy) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("saves/file");
    ASSERT_FALSE(WriteFileSafely(path, "old"));
    {
        FileFaults faults;
        faults.FillDiskAfter(5);
        EXPECT_EQ(WriteFileSafely(path, "longer than five"), std::errc::no_space_on_device);
        EXPECT_EQ(ReadFile(path), "old");
        // The half-written file beside the target must not be left behind.
        EXPECT_FALSE(FileExists(path + ".new"));
        faults.FreeDisk();
        EXPECT_FALSE(WriteFileSafely(path, "new"));

        faults.Deny(folder.PathOf("saves"));
        EXPECT_EQ(WriteFileSafely(path, "denied"), std::errc::permission_denied);
        // Denied content reads as nothing, yet the file still counts as existing, so a caller can
        // tell denied from absent.
        EXPECT_EQ(ReadFile(path), std::nullopt);
        EXPECT_TRUE(FileExists(path));
        EXPECT_FALSE(WriteFileSafely(folder.PathOf("saves-2/file"), "a folder of a like name is no part of it"));
    }
    EXPECT_EQ(ReadFile(path), "new");
}

TEST(Files, TellsPlainNamesFromPaths) {
    for (const char* name : {"icon.png", "아이콘 1.png"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../a", "/a", "a/b", "a\\b", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

/// Sets an environment variable, or removes it, until it goes out of scope.
class Variable {
public:
    Variable(const char* name, const char* value) : mName(name) {
        // Copied into a string, because a later setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) mOld = old;
        // A null value removes the variable; an empty one sets it to an empty text.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }

private:
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(Folders, ThePlayersFilesLiveInTheDataFolderOfTheDesktop) {
    const struct {
        const char* data;
        const char* home;
        const char* folder;
    } cases[] = {{"/x/data", "/x/home", "/x/data/game"},
                 {"relative", "/x/home", "/x/home/.local/share/game"},
                 {nullptr, "/x/home", "/x/home/.local/share/game"}};
    for (const auto& test : cases) {
        const Variable data("XDG_DATA_HOME", test.data);
        const Variable home("HOME", test.home);
        EXPECT_EQ(UserDataFolder("game"), test.folder);
    }
    const Variable data("XDG_DATA_HOME", nullptr);
    // With neither variable usable there is no place to fall back on, so it throws.
    const Variable home("HOME", "");
    EXPECT_THROW(UserDataFolder("game"), std::runtime_error);
}

TEST(Png, SurvivesARoundTripAndRefusesWhatIsBrokenOrTooLarge) {
    // The alphas are 255, 128 and 0. Even the colour under the fully transparent pixel must come
    // back unchanged.
    const engine::Bitmap bitmap{3, 1, {255, 0, 0, 255, 1, 2, 3, 128, 9, 8, 7, 0}};
    const std::string png = EncodePng(bitmap);
    const auto decoded = DecodePng(png, 3);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->pixels, bitmap.pixels);

    // The limit of 2 is below the width of 3.
    EXPECT_FALSE(DecodePng(png, 2));
    EXPECT_FALSE(DecodePng("<html>This is not the picture that was asked for</html>"));
    // Signature and header chunk take 33 bytes, so these lengths cut before, inside and after
    // them.
    for (const std::size_t length : {0, 10, 24, 45}) EXPECT_FALSE(DecodePng(png.substr(0, length))) << length;
}

}  // namespace
}  // namespace platform
