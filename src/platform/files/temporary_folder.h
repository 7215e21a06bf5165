#pragma once

#include <string>

namespace platform {

/// A new, empty folder, which is removed with all that it holds when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string PathOf(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

}  // namespace platform
