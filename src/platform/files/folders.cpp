/*
 * Finds the game's assets relative to the running program, and the player's data folder from the
 * environment. Both try two places in order and throw when neither will do.
 */
#include "platform/files/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

/// Empty unless the variable holds an absolute path.
std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path would depend on the folder that the game was started from, so it counts as
    // unset.
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string FindAssetFolder(const std::string& application) {
    // The link names the program itself, whatever the working directory is.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path built = programFolder / "assets";
    // A program in /usr/bin looks in /usr/bin/assets first, then in /usr/share under the
    // application's name.
    const std::filesystem::path installed = programFolder.parent_path() / "share" / application;
    for (const std::filesystem::path& folder : {built, installed}) {
        // Taking an error code keeps is_directory from throwing, so a folder that cannot be
        // examined is passed over.
        std::error_code unreadable;
        if (std::filesystem::is_directory(folder, unreadable)) return folder;
    }
    throw std::runtime_error(
        fmt::format("The assets folder is neither at {} nor at {}: build or install the game again", built.string(),
                    installed.string()));
}

std::string UserDataFolder(const std::string& application) {
    if (const auto data = PathIn("XDG_DATA_HOME"); !data.empty()) return data / application;
    if (const auto home = PathIn("HOME"); !home.empty()) return home / ".local/share" / application;
    throw std::runtime_error("There is no home folder for the player's files: name a folder with --data-dir");
}

}  // namespace platform
