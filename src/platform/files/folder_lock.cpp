/*
 * Opens the data folder, making it if need be, and takes an exclusive lock on it that lasts while
 * the descriptor is open.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/files/player_files.h"

namespace platform {
namespace {

int OpenFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number >= 0) return number;
    // An error from making the folder came first and is kept; errno speaks only when there was
    // none.
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used ({}): {}", folder, error.message(), PlayerFiles::Remedy(error)));
}

}  // namespace

// LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting. If the body throws,
// `mFolder` is already built and closes itself.
FolderLock::FolderLock(const std::string& folder) : mFolder(OpenFolder(folder)) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(mFolder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "Another copy of the game is already running on {}: close it, or choose another --data-dir", folder));
    }
}

}  // namespace platform
