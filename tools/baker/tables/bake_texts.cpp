/*
 * Reads tab-separated rows of text in three languages and writes one JSON list for each language.
 * Interface rows carry an id and a constant name, and their ids may have gaps; name rows must be
 * numbered 0, 1, 2 and so on. Both kinds pass through `ToTranslations` into a `TextTable`, which
 * `WriteTables` spreads over the languages. `Claims` refuses duplicates, with one instance for all
 * interface files and another for all files of names.
 */
#include "tables/bake_texts.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

struct Language {
    const char* name;
    const char* suffix;
};

// The order is that of the text columns in the source rows, and `Translations` is indexed by it,
// so reordering the entries would swap languages.
constexpr std::array<Language, 3> kLanguages = {{{"English", "eng"}, {"Korean", "kr"}, {"Thai", "tiw"}}};

/// Unused ids still take a row each, so a slip of the finger must not make a huge table.
constexpr int kLargestId = 9999;

/// The baked name of each table in names/, with `{}` for the language.
const std::map<std::string, std::string>& NameTables() {
    static const std::map<std::string, std::string> tables = {{"weapon", "weaponName_{}Data"},
                                                              {"sheild", "sheildName_{}Data"},
                                                              {"helmet", "helmetName_{}Data"},
                                                              {"cloak", "cloakName_{}Data"},
                                                              {"opponent", "pvpAiplayerNameData_{}"}};
    return tables;
}

using Translations = std::array<std::string, kLanguages.size()>;
using TextTable = std::map<int, Translations>;

/// Remembers where each id or name was first seen, to refuse a second use.
class Claims {
public:
    void Claim(const std::string& what, const Path& file, long line) {
        // `emplace` leaves an existing entry alone, so the message points at the first use. `what`
        // says whether it is an id or a name, which keeps the two apart in one map.
        const auto [first, isNew] = mPlaces.emplace(what, fmt::format("{}:{}", file.string(), line));
        if (!isNew) throw Malformed(fmt::format("{} is already used at {}", what, first->second));
    }

private:
    std::map<std::string, std::string> mPlaces;
};

char Unescaped(std::string_view escape) {
    if (escape == "n") return '\n';
    if (escape == "s") return ' ';
    if (escape == "\\") return '\\';
    throw Malformed(fmt::format("unknown escape \\{}", escape));
}

std::string ToText(std::string_view cell, const Language& language) {
    // A blank cell counts as forgotten. A text that is meant to be empty is written `-`, and a
    // lone space `\s`.
    if (Words(cell).empty()) throw Malformed(fmt::format("the {} text is missing", language.name));
    if (cell == "-") return "";

    std::string text;
    // `++i` steps over the escaped letter. A backslash at the end of the cell yields an empty
    // piece, which `Unescaped` refuses.
    for (size_t i = 0; i < cell.size(); ++i) text += cell[i] == '\\' ? Unescaped(cell.substr(++i, 1)) : cell[i];
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        throw Malformed(fmt::format("the {} text is not UTF-8", language.name));
    }
    return text;
}

/// The texts are the last cells of a row, after `leading` others.
Translations ToTranslations(std::vector<std::string> cells, size_t leading) {
    const size_t columns = leading + kLanguages.size();
    if (cells.size() > columns) throw Malformed(fmt::format("a row has {} columns, not {}", columns, cells.size()));
    // A short row is padded with empty cells, so that `ToText` can name the missing language: with
    // `leading` at 2, a row of four cells lacks the Thai text.
    cells.resize(columns);

    Translations texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = ToText(cells[leading + i], kLanguages[i]);
    return texts;
}

void CheckConstantName(const std::string& name) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    if (name.empty() || name[0] < 'A' || name[0] > 'Z' || !std::all_of(name.begin(), name.end(), isPlain)) {
        throw Malformed("\"" + name + "\" is not a PascalCase name");
    }
}

TextTable ReadInterfaceTexts(const Path& folder) {
    TextTable table;
    Claims claims;
    for (const Path& file : FilesBelow(folder, ".tsv")) {
        for (const SourceLine& line : ReadLines(file)) {
            Blame(file, line.number, [&] {
                const auto cells = Split(line.text, '\t');
                const int id = ToInteger(cells[0]);
                if (id < 0 || id > kLargestId) throw Malformed(fmt::format("ids run from 0 to {}", kLargestId));
                // This must come before `cells[1]` is read: it refuses a row of a single cell,
                // which has no texts.
                table[id] = ToTranslations(cells, 2);
                CheckConstantName(cells[1]);
                claims.Claim(fmt::format("the id {}", id), file, line.number);
                claims.Claim("the name " + cells[1], file, line.number);
            });
        }
    }
    return table;
}

TextTable ReadNames(const Path& file, Claims& claims) {
    TextTable table;
    for (const SourceLine& line : ReadLines(file)) {
        Blame(file, line.number, [&] {
            const auto cells = Split(line.text, '\t');
            const int row = static_cast<int>(table.size());
            // The table's size is the number of the next row, so a gap, a repeat or a wrong order
            // is refused at the line where it begins.
            if (ToInteger(cells[0]) != row) throw Malformed(fmt::format("row {} belongs here", row));
            table[row] = ToTranslations(cells, 1);
            for (size_t i = 0; i < kLanguages.size(); ++i) {
                // The language is part of the claim, so a name may recur in another language, but
                // not within one, even in a different table.
                claims.Claim(fmt::format("the {} name \"{}\"", kLanguages[i].name, table[row][i]), file, line.number);
            }
        });
    }
    return table;
}

void WriteTables(const TextTable& table, const std::string& pattern, OutputFolder& output) {
    // `rbegin` below needs at least one entry.
    if (table.empty()) return;
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        auto list = nlohmann::json::array();
        // Rows are found by position, so gaps are filled: ids 0 and 3 give four rows, with empty
        // words at 1 and 2.
        for (int key = 0; key <= table.rbegin()->first; ++key) {
            list.push_back({{"key", key}, {"word", table.contains(key) ? table.at(key)[language] : ""}});
        }
        const std::string name = fmt::format(fmt::runtime(pattern), kLanguages[language].suffix);
        output.Write("Data/" + name + ".json", nlohmann::json{{"type", "LocalStringData"}, {"list", list}}.dump());
    }
}

}  // namespace

void BakeTexts(const Path& text, OutputFolder& output) {
    WriteTables(ReadInterfaceTexts(text / "interface"), "localFile_{}Data", output);

    Claims names;
    for (const Path& file : FilesBelow(text / "names", ".tsv")) {
        const auto table = NameTables().find(file.stem().string());
        if (table == NameTables().end()) throw SourceError(file, "the game has no such table of names");
        WriteTables(ReadNames(file, names), table->second, output);
    }
}

}  // namespace baker
