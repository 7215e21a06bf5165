/*
 * Makes a uniquely named folder in the system's temporary folder; the destructor ignores a failed
 * removal, as it must not throw.
 */
#include "platform/files/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder() : mPath(std::filesystem::temp_directory_path() / "game-XXXXXX") {
    // mkdtemp writes the final name over the X's in mPath itself.
    if (!mkdtemp(mPath.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + mPath);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace platform
