/*
 * Reads the JSON table beside a sheet and fills the sheet's placeholders from it. OfSheet builds
 * one Variant for each row, whose map from name to text is complete before Fill looks anything up.
 * Without a table there is a single Variant with an empty map, which Fill also uses to word its
 * error.
 */
#include "pictures/variant.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "source_error.h"

namespace baker {
namespace {

using Json = nlohmann::json;

// Strings come without their quotes; other values as JSON writes them, so 3 gives "3" and true
// gives "true".
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::map<std::string, std::string> ValuesOfRow(const Json& table, size_t number) {
    Json row = table.value("defaults", Json::object());
    // The row's own fields win over the defaults.
    row.update(table.at("rows").at(number));

    // Row 0 has index "000", index+1 "001" and n "0". A field of the same name replaces them
    // below.
    std::map<std::string, std::string> values = {{"index", fmt::format("{:03}", number)},
                                                 {"index+1", fmt::format("{:03}", number + 1)},
                                                 {"n", std::to_string(number)}};
    for (const auto& field : row.items()) {
        const std::string value = AsText(field.value());
        values[field.key()] = value;
        // A palette is found by the field's value, not its name. If `team` is "red" and the
        // palette "red" has a tone `light`, the row gains `team.light` beside `team`.
        if (!table.contains("palettes") || !table["palettes"].contains(value)) continue;
        for (const auto& tone : table["palettes"][value].items()) {
            values[field.key() + "." + tone.key()] = AsText(tone.value());
        }
    }
    return values;
}

}  // namespace

std::vector<Variant> Variant::OfSheet(const Path& sheet) {
    const Path file = Path(sheet).replace_extension(".json");
    // No file means one variant, whereas a table with an empty list of rows means none.
    if (!std::filesystem::exists(file)) return {Variant()};

    Json table = ReadJson(file);
    try {
        // Sheets that share their palettes name the file that holds them.
        if (table.contains("palettes") && table["palettes"].is_string()) {
            table["palettes"] = ReadJson(file.parent_path() / table["palettes"].get<std::string>());
        }
        std::vector<Variant> variants(table.at("rows").size());
        for (size_t row = 0; row < variants.size(); ++row) variants[row].mValues = ValuesOfRow(table, row);
        return variants;
    } catch (const Json::exception& error) {
        throw SourceError(file, fmt::format("needs \"rows\", a list of objects: {}", error.what()));
    }
}

std::string Variant::Fill(std::string_view text) const {
    std::string filled;
    for (size_t start = text.find("{{"); start != std::string_view::npos; start = text.find("{{")) {
        const size_t end = text.find("}}", start);
        if (end == std::string_view::npos) throw Malformed("a placeholder is not closed");

        const std::string name(text.substr(start + 2, end - start - 2));
        const auto value = mValues.find(name);
        if (value == mValues.end()) {
            const std::string where = mValues.empty() ? "a sheet without rows" : "row " + mValues.at("n");
            throw Malformed(fmt::format("unknown placeholder {{{{{}}}}} in {}", name, where));
        }
        // In row 2, "a{{n}}b" becomes "a2b". Inserted values are not searched again, so braces in
        // a value stay as they are.
        filled.append(text.substr(0, start)).append(value->second);
        text.remove_prefix(end + 2);
    }
    return filled.append(text);
}

}  // namespace baker
