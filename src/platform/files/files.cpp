#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/files/descriptor.h"
#include "platform/files/file_faults.h"

namespace platform {
namespace {

/// Leaves room for the suffix of a file that is being written.
constexpr std::size_t kLongestFileName = 200;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Asked before every open and rename of this layer, so that the faults of a test reach them all.
bool IsDenied(const std::string& path) {
    const FileFaults* faults = FileFaults::Current();
    return faults && faults->Denies(path);
}

std::error_code Denial() {
    return std::make_error_code(std::errc::permission_denied);
}

int OpenFile(const std::string& path, int flags, mode_t mode = 0) {
    if (IsDenied(path)) {
        errno = EACCES;
        return -1;
    }
    return open(path.c_str(), flags | O_CLOEXEC, mode);
}

/// Writes what fits, as a full disk lets a write in part and refuses the next.
ssize_t WriteSome(int file, std::string_view bytes) {
    FileFaults* faults = FileFaults::Current();
    const std::size_t room = faults ? faults->Room(bytes.size()) : bytes.size();
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = write(file, bytes.data(), room);
    if (faults && written > 0) faults->Spend(written);
    return written;
}

std::error_code WriteNewFile(const std::string& path, std::string_view bytes, Durability durability) {
    const Descriptor file(OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!file) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = WriteSome(file.Number(), bytes);
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    if (durability == Durability::Synced && fsync(file.Number()) != 0) return LastError();
    return {};
}

/// Makes a rename last. Some file systems cannot sync a folder, and the file is in place either way.
void SyncFolder(const std::filesystem::path& path) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Number());
}

/// Swaps two names at once, where the file system can.
int Swap(const std::string& from, const std::string& to) {
    const FileFaults* faults = FileFaults::Current();
    if (faults && faults->RefusesSwap()) {
        errno = EINVAL;
        return -1;
    }
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
}

/// Where a test cuts a replace short, as a kill would.
void Reach(ReplaceStep step, const std::string& old) {
    if (const FileFaults* faults = FileFaults::Current()) faults->Reached(step, old);
}

/// For a file system that cannot swap two names at once: the old folder is kept aside until the new one is in place,
/// and put back if that fails.
std::error_code ReplaceInTwoSteps(const std::string& from, const std::string& to) {
    const std::string old = from + "-old";
    const bool hadOld = std::rename(to.c_str(), old.c_str()) == 0;
    if (!hadOld && errno != ENOENT) return LastError();
    Reach(ReplaceStep::SetAside, old);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const std::error_code error = LastError();
        if (hadOld) std::rename(old.c_str(), to.c_str());
        return error;
    }
    Reach(ReplaceStep::Placed, old);
    Reach(ReplaceStep::Removing, old);
    std::error_code ignored;
    std::filesystem::remove_all(old, ignored);
    return {};
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    std::error_code ignored;
    return ReadFile(path, ignored, limit);
}

std::optional<std::string> ReadFile(const std::string& path, std::error_code& error, std::size_t limit) {
    error.clear();
    const Descriptor file(OpenFile(path, O_RDONLY));
    if (!file) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    // Only a hint: a file may grow while it is read, and some tell no size.
    struct stat status {};
    if (fstat(file.Number(), &status) == 0) bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), limit));
    char chunk[1 << 16];
    while (bytes.size() <= limit) {
        const ssize_t count = read(file.Number(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(chunk, count);
        if (count < 0 && errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
    }
    error = std::make_error_code(std::errc::file_too_large);
    return std::nullopt;
}

std::error_code WriteFileSafely(const std::string& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    // A device or a pipe, such as /dev/null, must not be replaced by a file.
    if (std::filesystem::is_other(path, error)) return WriteNewFile(path, bytes, Durability::Unsynced);

    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    if (!error) std::filesystem::create_directories(folder, error);
    if (error) return error;

    const std::string draft = path + ".new";
    error = WriteNewFile(draft, bytes, durability);
    if (!error && std::rename(draft.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        unlink(draft.c_str());
    } else if (durability == Durability::Synced) {
        SyncFolder(folder);
    }
    return error;
}

std::error_code RenameFile(const std::string& from, const std::string& to) {
    if (IsDenied(from) || IsDenied(to)) return Denial();
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code ReplaceFolder(const std::string& from, const std::string& to) {
    if (IsDenied(from) || IsDenied(to)) return Denial();
    std::error_code error;
    if (Swap(from, to) == 0) {
        // The old contents go by the new folder's first name now.
        std::filesystem::remove_all(from, error);
    } else if (const int refusal = errno; refusal == ENOENT && !FileExists(to)) {
        if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
    } else if (refusal == EINVAL || refusal == ENOSYS) {
        error = ReplaceInTwoSteps(from, to);
        if (error) return error;
    } else {
        return {refusal, std::generic_category()};
    }
    SyncFolder(std::filesystem::absolute(to, error).parent_path());
    return {};
}

std::vector<std::string> ListFolder(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    if (IsDenied(folder)) {
        error = Denial();
        return names;
    }
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) names.clear();
    return names;
}

FailureKind KindOf(std::error_code failure) {
    if (failure.category() != std::generic_category() && failure.category() != std::system_category()) {
        return FailureKind::Other;
    }
    switch (failure.value()) {
        case ENOSPC:
        case EDQUOT: return FailureKind::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return FailureKind::Denied;
        default: return FailureKind::Other;
    }
}

std::error_code WhyNotWritable(const std::string& folder) {
    if (IsDenied(folder)) return Denial();
    return access(folder.c_str(), W_OK | X_OK) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

bool IsPlainFileName(std::string_view name) {
    const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name.size() <= kLongestFileName && name.front() != '.' &&
           std::none_of(name.begin(), name.end(), isUnsafe);
}

}  // namespace platform
