/*
 * Turns the SVG sheets of a folder tree into PNG files and a JSON index. Files named _*.svg are
 * read first as libraries, then the other sheets are cut into pictures in parallel. Names are
 * checked for duplicates before pictures lend each other markup, because lenders are looked up by
 * name. Rasterising comes last, as a borrower can only be drawn once it holds its loans.
 */
#include "pictures/bake_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "parallel.h"
#include "pictures/borrowing.h"
#include "pictures/rasteriser.h"
#include "pictures/sheet.h"
#include "source_error.h"

namespace baker {
namespace {

/// Raise this when the same markup should give other pixels.
constexpr const char* kRasteriserVersion = "1";

using Libraries = std::map<Path, SvgFile>;

// Walks from the outermost folder down to the sheet's own, so nearer libraries come later and win
// when ids clash. For a/b/c.svg it takes those in a, then those in a/b. The pointers lead into
// `libraries`, which must outlive them.
std::vector<const SvgFile*> LibrariesSeenFrom(const Path& sheet, const Libraries& libraries) {
    std::vector<const SvgFile*> seen;
    Path folder;
    for (const Path& step : sheet.parent_path()) {
        folder /= step;
        for (const auto& [file, library] : libraries) {
            if (file.parent_path() == folder) seen.push_back(&library);
        }
    }
    return seen;
}

std::vector<Picture> CutAllSheets(const Path& art) {
    Libraries libraries;
    std::vector<Path> sheets;
    for (const Path& file : FilesBelow(art, ".svg")) {
        if (!file.filename().string().starts_with('_')) {
            sheets.push_back(file);
            continue;
        }
        const auto& strays = (libraries[file] = SvgFile::Read(file)).pictures;
        if (!strays.empty()) throw SourceError(file, strays[0].line, "a file named _*.svg holds no pictures");
    }

    std::vector<std::vector<Picture>> cut(sheets.size());
    // Each job writes only its own slot, so no lock is needed and the pictures keep the order of
    // the sheets.
    InParallel(sheets.size(), [&](size_t i) { cut[i] = CutSheet(sheets[i], LibrariesSeenFrom(sheets[i], libraries)); });

    std::vector<Picture> pictures;
    for (auto& some : cut) std::move(some.begin(), some.end(), std::back_inserter(pictures));
    return pictures;
}

void RefuseDuplicates(const std::vector<Picture>& pictures) {
    std::map<std::string, const Picture*> named;
    for (const Picture& picture : pictures) {
        // emplace keeps an existing entry, so a second picture of the same name gets the pointer
        // to the first.
        const Picture* first = named.emplace(picture.name, &picture).first->second;
        if (first == &picture) continue;
        throw SourceError(picture.file, picture.line,
                          fmt::format("{} is already drawn at {}:{}", picture.name, first->file.string(), first->line));
    }
}

nlohmann::json Bake(const Picture& picture, OutputFolder& output) {
    nlohmann::json entry;
    const auto make = [&](const Path& file) {
        const Box box = Rasterise(picture, file);
        return OutputFolder::Measures{box.x, box.y, box.width, box.height};
    };
    entry["box"] = output.Make("pictures/" + picture.name + ".png", kRasteriserVersion + picture.markup, make);
    if (picture.slice) entry["slice"] = *picture.slice;
    if (!picture.marks.empty()) entry["marks"] = picture.marks;
    return entry;
}

}  // namespace

void BakePictures(const Path& art, OutputFolder& output) {
    std::vector<Picture> pictures = CutAllSheets(art);
    RefuseDuplicates(pictures);
    LendPictures(pictures);

    std::vector<std::string> entries(pictures.size());
    InParallel(pictures.size(), [&](size_t i) {
        entries[i] = fmt::format("\"{}\": {}", pictures[i].name, Bake(pictures[i], output).dump());
    });
    // Each entry begins with its name, so this orders the index by name instead of by sheet.
    std::sort(entries.begin(), entries.end());
    output.Write("pictures/index.json", fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace baker
