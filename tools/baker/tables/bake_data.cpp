/*
 * Checks each JSON table before copying its bytes unchanged, so a bad table ends in a
 * `SourceError` instead of a copy. The table's own shape is checked first, then each row against
 * its position and the first row.
 */
#include "tables/bake_data.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "source_error.h"

namespace baker {
namespace {

using Json = nlohmann::json;

/// The game finds rows by position and reads the same fields from each; the first row sets the pattern.
void CheckRow(const Json& row, size_t position, const Json& first, const Path& file) {
    const auto refuse = [&](const std::string& reason) {
        throw SourceError(file, fmt::format("row {} {}", position, reason));
    };
    if (!row.is_object() || row.value("key", Json()) != position) refuse(fmt::format("needs \"key\": {}", position));
    for (const auto& field : first.items()) {
        // A missing field reads as null, which is neither text nor number, and so is refused.
        const Json value = row.value(field.key(), Json());
        const bool isText = field.value().is_string();
        if (isText ? value.is_string() : value.is_number()) continue;
        refuse(fmt::format("needs a {} for \"{}\"", isText ? "text" : "number", field.key()));
    }
    // By now all fields of the first row are known to be present, so a different size can only
    // mean an extra one.
    if (row.size() != first.size()) refuse("has a field that the first row lacks");
}

void CheckTable(const Json& table, const Path& file) {
    std::string type = file.stem().string();
    // A file named `enemy.json` must declare the type `Enemy`.
    type[0] = static_cast<char>(std::toupper(type[0]));
    if (!table.is_object() || table.value("type", Json()) != type) {
        throw SourceError(file, fmt::format("needs \"type\": \"{}\"", type));
    }

    const Json rows = table.value("list", Json());
    if (!rows.is_array() || rows.empty()) throw SourceError(file, "needs a \"list\" of rows");
    for (size_t position = 0; position < rows.size(); ++position) CheckRow(rows[position], position, rows[0], file);
}

}  // namespace

void BakeData(const Path& data, OutputFolder& output) {
    for (const Path& file : FilesBelow(data, ".json")) {
        CheckTable(ReadJson(file), file);
        output.Write("Data/" + file.filename().string(), ReadFile(file));
    }
}

}  // namespace baker
