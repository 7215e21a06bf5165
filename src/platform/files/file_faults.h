#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Makes the file layer fail as a full disk or a file of another user would, so that a test can see what the game does
/// then without a special disk or another account. At most one lives at a time; the file layer is itself again once
/// it is gone.
class FileFaults {
public:
    FileFaults();
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    /// After this many more bytes every write fails with "No space left on device", as a disk does when it fills up
    /// in the middle of a file.
    void FillDiskAfter(std::size_t bytes) { mSpaceLeft = bytes; }
    void FreeDisk() { mSpaceLeft.reset(); }
    /// Opening this file, or any file in or below this folder, fails with "Permission denied"; so does writing a new
    /// file there.
    void Deny(std::string path) { mDenied.push_back(std::move(path)); }
    void AllowAll() { mDenied.clear(); }

    /// The faults in force, if any.
    static FileFaults* Current();
    /// Whether opening the path is denied.
    bool Denies(const std::string& path) const;
    /// How many of `wanted` bytes fit before the disk is full.
    std::size_t Room(std::size_t wanted) const;
    void Spend(std::size_t bytes);

private:
    std::optional<std::size_t> mSpaceLeft;
    std::vector<std::string> mDenied;
};

}  // namespace platform
