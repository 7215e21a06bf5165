#pragma once

#include <string>

#include "platform/files/descriptor.h"

namespace platform {

/// Keeps other processes from using a folder. The lock goes with this process however it ends, and writes nothing.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws std::runtime_error if that fails or the folder is taken.
    explicit FolderLock(const std::string& folder);

private:
    Descriptor mFolder;
};

}  // namespace platform
