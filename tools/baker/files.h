#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

struct SourceLine {
    long number = 0;
    std::string text;
};

std::string ReadFile(const Path& file);
nlohmann::json ReadJson(const Path& file);

/// The lines that are neither blank nor `#` comments.
std::vector<SourceLine> ReadLines(const Path& file);

/// Makes the folders on the way.
void WriteFile(const Path& file, std::string_view content);

/// Every file with this extension in or below the folder, in name order; none if there is no such folder.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension);

}  // namespace baker
