#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How far a folder has been replaced where the file system cannot swap two folders at once.
enum class ReplaceStep {
    /// The old folder has been set aside beside the new one.
    SetAside,
    /// The new folder has taken its place.
    Placed,
    /// The old folder is being removed, and part of it is gone.
    Removing,
};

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
    /// Swapping two folders at once fails with "Invalid argument", as it does on file systems that cannot, such as many
    /// network and FUSE mounts, so that a folder is replaced in two steps.
    void RefuseSwap() { mSwapRefused = true; }
    /// Kills the process, as the player or the system may at any moment, once a folder replaced in two steps has come
    /// this far. Only a test that runs the replace in a process of its own can see what the kill left.
    void KillAt(ReplaceStep step) { mKillAt = step; }

    /// The faults in force, if any.
    static FileFaults* Current();
    /// Whether opening the path is denied.
    bool Denies(const std::string& path) const;
    /// How many of `wanted` bytes fit before the disk is full.
    std::size_t Room(std::size_t wanted) const;
    void Spend(std::size_t bytes);
    bool RefusesSwap() const { return mSwapRefused; }
    /// Kills the process if a replace is to be cut short at this step; `old` is the old folder that was set aside.
    void Reached(ReplaceStep step, const std::string& old) const;

private:
    std::optional<std::size_t> mSpaceLeft;
    std::vector<std::string> mDenied;
    bool mSwapRefused = false;
    std::optional<ReplaceStep> mKillAt;
};

}  // namespace platform
