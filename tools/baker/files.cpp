/*
 * Reads, writes and lists files for the baker, and reports failures as a SourceError that names
 * the file.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "source_error.h"
#include "words.h"

namespace baker {

std::string ReadFile(const Path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::ostringstream content;
    // For an empty file this sets the fail state of content, not of in, and the result is an empty
    // string.
    content << in.rdbuf();
    return content.str();
}

nlohmann::json ReadJson(const Path& file) {
    try {
        return nlohmann::json::parse(ReadFile(file));
    } catch (const nlohmann::json::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::vector<SourceLine> ReadLines(const Path& file) {
    std::vector<SourceLine> lines;
    long number = 0;
    for (std::string& text : Split(ReadFile(file), '\n')) {
        // Counted before lines are dropped, so that the numbers in messages match the file.
        ++number;
        // Has to go before the search below, or a blank line with a Windows ending would pass for
        // text.
        if (text.ends_with('\r')) text.pop_back();
        const size_t start = text.find_first_not_of(" \t");
        // Indentation is kept in the text. A # starts a comment only as the first visible
        // character, so "a # b" stays whole.
        if (start != std::string::npos && text[start] != '#') lines.push_back({number, std::move(text)});
    }
    return lines;
}

void WriteFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Without the flush a full disk might show only as the stream closes, after the check.
    out << content << std::flush;
    if (!out) throw SourceError(file, "cannot be written");
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The file system lists entries in no fixed order; sorting makes every run take them alike.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace baker
