/*
 * Holds the faults that a test has set and answers the file layer's questions about them. The
 * constructor registers the object as the current one and the destructor withdraws it, so callers
 * find it through `Current` or get null. `Room` tells how much of a write fits, and `Spend` then
 * takes off what was written.
 */
#include "platform/files/file_faults.h"

#include <csignal>

#include <algorithm>
#include <cassert>
#include <filesystem>

namespace platform {
namespace {

FileFaults* gCurrent = nullptr;

std::string Absolute(const std::string& path) {
    std::error_code error;
    return std::filesystem::absolute(path, error).lexically_normal().string();
}

}  // namespace

FileFaults::FileFaults() {
    assert(!gCurrent && "one set of file faults at a time");
    gCurrent = this;
}

FileFaults::~FileFaults() {
    gCurrent = nullptr;
}

FileFaults* FileFaults::Current() {
    return gCurrent;
}

bool FileFaults::Denies(const std::string& path) const {
    const std::string file = Absolute(path);
    return std::any_of(mDenied.begin(), mDenied.end(), [&](const std::string& denied) {
        const std::string place = Absolute(denied);
        // The slash keeps a denied /a/save from covering /a/saves, while /a/save/x is still
        // denied.
        return file == place || (file.starts_with(place) && file[place.size()] == '/');
    });
}

std::size_t FileFaults::Room(std::size_t wanted) const {
    // With 10 bytes left, a wish for 16 gives 10; without a limit it gives 16.
    return mSpaceLeft ? std::min(wanted, *mSpaceLeft) : wanted;
}

void FileFaults::Spend(std::size_t bytes) {
    // Capped, since the unsigned count would otherwise wrap round to a huge one.
    if (mSpaceLeft) *mSpaceLeft -= std::min(bytes, *mSpaceLeft);
}

void FileFaults::Reached(ReplaceStep step, const std::string& old) const {
    // An unset `mKillAt` equals no step, so nothing happens then.
    if (mKillAt != step) return;
    if (step == ReplaceStep::Removing) {
        // A removal takes the entries in the order that the folder lists them: the kill comes after the first.
        std::error_code error;
        const std::filesystem::directory_iterator first(old, error);
        if (!error && first != std::filesystem::directory_iterator()) std::filesystem::remove(first->path(), error);
    }
    // SIGKILL cannot be caught, so no destructor or exit handler runs.
    std::raise(SIGKILL);
}

}  // namespace platform
