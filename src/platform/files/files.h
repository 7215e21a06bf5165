#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// Either kind of write survives the end of the process; only a synced one is sure to survive a power cut.
enum class Durability { Synced, Unsynced };

inline constexpr std::size_t kLargestFile = 64 << 20;

bool FileExists(const std::string& path);
/// Nothing if it is missing, cannot be read or is longer than `limit`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit = kLargestFile);
/// The same, and says why there is nothing: std::errc::no_such_file_or_directory for a file that is missing,
/// std::errc::file_too_large for one longer than `limit`, and otherwise what kept it from being opened or read.
std::optional<std::string> ReadFile(const std::string& path, std::error_code& error, std::size_t limit = kLargestFile);
/// Writes beside the file and then renames, so that it always holds either its old or its new bytes, whole.
/// Missing folders are made. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code WriteFileSafely(const std::string& path, std::string_view bytes,
                                              Durability durability = Durability::Synced);
/// Gives a file or a folder another name in the same folder or file system, replacing a file of that name.
[[nodiscard]] std::error_code RenameFile(const std::string& from, const std::string& to);
/// Puts a folder in the place of another, which it replaces whole, and deletes the old one; there need be none. Where
/// the file system can swap two names at once, at no moment does the place hold a mixture of the two, or nothing;
/// elsewhere the old folder is kept aside, as `from` with "-old" added, until the new one is in place, and put back if
/// that fails. A kill in the middle can leave it there, beside the new folder in either place; the caller mends that.
[[nodiscard]] std::error_code ReplaceFolder(const std::string& from, const std::string& to);
/// The names in a folder. Nothing, and why, if it cannot be read: std::errc::no_such_file_or_directory for a folder
/// that is missing.
std::vector<std::string> ListFolder(const std::string& folder, std::error_code& error);
/// What the player can make of a failed read or write.
enum class FailureKind {
    /// The disk, or the player's share of it, is full.
    DiskFull,
    /// The game may not read or write there: the file or folder is another user's, or the disk is read-only.
    Denied,
    Other,
};
FailureKind KindOf(std::error_code failure);
/// Why new files cannot be made in a folder that exists, if they cannot. Nothing is written to find out.
std::error_code WhyNotWritable(const std::string& folder);

/// Whether a name from outside can only mean an ordinary, visible file directly in the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
