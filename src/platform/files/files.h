#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Either kind of write survives the end of the process; only a synced one is sure to survive a power cut.
enum class Durability { Synced, Unsynced };

inline constexpr std::size_t kLargestFile = 64 << 20;

bool FileExists(const std::string& path);
/// Nothing if it is missing, cannot be read or is longer than `limit`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit = kLargestFile);
/// Writes beside the file and then renames, so that it always holds either its old or its new bytes, whole.
/// Missing folders are made. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code WriteFileSafely(const std::string& path, std::string_view bytes,
                                              Durability durability = Durability::Synced);

/// Gives a file another name in the same file system. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code RenameFile(const std::string& from, const std::string& to);

/// Whether a name from outside can only mean an ordinary, visible file directly in the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
