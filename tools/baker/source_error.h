#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

/// Why a source cannot be baked. Reads like a compiler's message, so that editors can jump to the place.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
    SourceError(const std::filesystem::path& file, long line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

/// Thrown by code that knows what is wrong but not where; the nearest `Blame` adds the place.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and lays whatever it finds malformed at the door of the given line.
template <class Work>
auto Blame(const std::filesystem::path& file, long line, Work work) {
    try {
        return work();
    } catch (const Malformed& error) {
        throw SourceError(file, line, error.what());
    }
}

}  // namespace baker
