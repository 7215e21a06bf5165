/*
 * Arranges baked pictures in rows on pages and draws each page as a PNG. It needs the index and
 * pictures of an earlier bake: the index gives every cell its box and marks, from which its scale
 * follows. Cells are grouped into sets and laid out before anything is drawn, so all pages and
 * file names are known when the drawing is shared among threads. Cell positions are in page
 * pixels, while boxes and marks stay in SVG units until drawn.
 */
#include "pictures/contact_sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "parallel.h"
#include "pictures/bitmap.h"
#include "pictures/picture.h"
#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kPageHeight = 1200;
constexpr double kGap = 8;
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 15;
constexpr double kLetterWidth = 6.7;
/// At zoom 1 a background shrinks until four share a page.
constexpr double kLargestWidth = kPageWidth / 2 - 2 * kGap;
// This leaves 1600 / 2 - 16 = 784 by 1200 / 2 - 16 - 15 = 569 pixels for a picture.
constexpr double kLargestHeight = kPageHeight / 2 - 2 * kGap - kLabelHeight;

struct Cell {
    std::string name;
    std::string label;
    Box box;
    std::map<std::string, std::array<double, 3>> marks;
    double scale = 1;
    double x = 0;
    double y = 0;

    // A long label can be wider than its picture, and would run into the next cell if only the
    // picture counted. The label's width is an estimate from its length.
    double Width() const { return std::max(box.width * scale, kLetterWidth * static_cast<double>(label.size())); }
    double Height() const { return box.height * scale + kLabelHeight; }
};

struct Page {
    Path file;
    std::vector<Cell> cells;
    double height = 0;
};

using Sets = std::map<std::string, std::vector<Cell>>;

Cell CellFor(const std::string& name, const nlohmann::json& entry, double zoom) {
    const std::array<double, 4> box = entry.at("box");
    Cell cell{.name = name, .box = {box[0], box[1], box[2], box[3]}};
    if (entry.contains("marks")) entry["marks"].get_to(cell.marks);
    // Up to zoom 2 the room grows with the zoom, then it stays at about a whole page. A 1280 by
    // 720 background at zoom 1 gets min(1, 784 / 1280, 569 / 720) = 0.6125; at zoom 4 it gets 2 *
    // 784 / 1280 = 1.225.
    const double room = std::min(zoom, 2.0);
    cell.scale = std::min({zoom, room * kLargestWidth / box[2], room * kLargestHeight / box[3]});
    return cell;
}

/// A set is a top folder, so that for instance all the heroes are seen side by side.
Sets ChooseSets(const nlohmann::json& index, const ContactSheetOptions& options) {
    Sets sets;
    for (const auto& item : index.items()) {
        const std::string& name = item.key();
        const auto isPrefix = [&](const std::string& prefix) { return name.starts_with(prefix); };
        const bool isFiltered = !options.prefixes.empty();
        if (isFiltered && std::none_of(options.prefixes.begin(), options.prefixes.end(), isPrefix)) continue;

        Cell cell = CellFor(name, item.value(), options.zoom);
        // The name heroes/knight/0 gets the label knight/0 in the set heroes. Without a slash,
        // npos + 1 wraps to 0 and the whole name is kept.
        cell.label = name.substr(name.find('/') + 1);
        sets[isFiltered ? "selection" : Split(name, '/').front()].push_back(std::move(cell));
    }
    return sets;
}

std::vector<Page> LayOut(std::vector<Cell> cells) {
    std::vector<Page> pages(1);
    for (auto next = cells.begin(); next != cells.end();) {
        const auto first = next;
        double rowHeight = 0;
        // The first cell of a row is taken however wide it is, or a very long label would keep the
        // loop from ever moving on.
        for (double x = kGap; next != cells.end() && (next == first || x + next->Width() <= kPageWidth); ++next) {
            next->x = x;
            x += next->Width() + kGap;
            rowHeight = std::max(rowHeight, next->Height() + kGap);
        }
        // With rows of 592 pixels, two need 592 + 592 + 8 = 1192 and fit; a third starts a new
        // page.
        if (pages.back().height + rowHeight + kGap > kPageHeight) pages.emplace_back();

        Page& page = pages.back();
        page.height += rowHeight;
        for (auto cell = first; cell != next; ++cell) {
            // Cells stand on the bottom of their row, so the labels line up. The gap counted in
            // the row's height ends up above them.
            cell->y = page.height - cell->Height();
            page.cells.push_back(*cell);
        }
    }
    return pages;
}

void DrawPicture(cairo_t* brush, const Cell& cell, const Path& baked) {
    const Path file = baked / "pictures" / (cell.name + ".png");
    const Surface picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) throw SourceError(file, "cannot be read");

    cairo_save(brush);
    cairo_translate(brush, cell.x, cell.y);
    // Scales from the file's real pixels, so density plays no part: a box 100 wide at scale 1 with
    // a 200 pixel file is drawn at 0.5.
    cairo_scale(brush, cell.box.width * cell.scale / cairo_image_surface_get_width(picture.get()),
                cell.box.height * cell.scale / cairo_image_surface_get_height(picture.get()));
    cairo_set_source_surface(brush, picture.get(), 0, 0);
    cairo_paint(brush);
    cairo_restore(brush);
}

void DrawCross(cairo_t* brush, const Cell& cell, double x, double y) {
    constexpr double kArm = 5;
    // Marks are measured from the pivot and the cell starts at the box's corner, so that corner is
    // subtracted. With box.x at -40 and scale 0.5, the pivot lies 20 pixels into the cell.
    cairo_move_to(brush, cell.x + (x - cell.box.x) * cell.scale - kArm, cell.y + (y - cell.box.y) * cell.scale);
    cairo_rel_line_to(brush, 2 * kArm, 0);
    cairo_rel_move_to(brush, -kArm, -kArm);
    cairo_rel_line_to(brush, 0, 2 * kArm);
    cairo_stroke(brush);
}

void DrawGuides(cairo_t* brush, const Cell& cell) {
    cairo_set_line_width(brush, 1.5);
    cairo_set_source_rgba(brush, 1, 1, 1, 0.35);
    cairo_rectangle(brush, cell.x, cell.y, cell.box.width * cell.scale, cell.box.height * cell.scale);
    cairo_stroke(brush);
    cairo_set_source_rgb(brush, 1, 0, 0);
    DrawCross(brush, cell, 0, 0);
    cairo_set_source_rgb(brush, 0, 1, 1);
    // Only the position is shown; the third number, the angle, is not drawn.
    for (const auto& mark : cell.marks) DrawCross(brush, cell, mark.second[0], mark.second[1]);
}

void DrawPage(const Page& page, const Path& baked, bool guides) {
    Bitmap bitmap(static_cast<int>(kPageWidth), static_cast<int>(page.height + kGap));
    const Brush brush = bitmap.NewBrush();
    cairo_set_source_rgb(brush.get(), 0.47, 0.54, 0.58);
    cairo_paint(brush.get());
    cairo_select_font_face(brush.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(brush.get(), kLabelSize);
    for (const Cell& cell : page.cells) {
        DrawPicture(brush.get(), cell, baked);
        if (guides) DrawGuides(brush.get(), cell);
        // Set anew for each cell, because the guides leave another colour behind.
        cairo_set_source_rgb(brush.get(), 1, 1, 1);
        // Text is placed by its baseline, 11 pixels below the picture, which leaves 4 of the
        // label's 15 for descenders.
        cairo_move_to(brush.get(), cell.x, cell.y + cell.Height() - kLabelHeight + kLabelSize);
        cairo_show_text(brush.get(), cell.label.c_str());
    }
    bitmap.SavePng(page.file, bitmap.Bounds());
}

}  // namespace

std::vector<Path> MakeContactSheets(const Path& baked, const Path& folder, const ContactSheetOptions& options) {
    std::vector<Page> pages;
    std::vector<Path> files;
    for (const auto& [set, cells] : ChooseSets(ReadJson(baked / "pictures/index.json"), options)) {
        int number = 0;
        for (Page& page : LayOut(cells)) {
            // Numbers start at 1 in each set, as in heroes-1.png, so no two pages share a file.
            page.file = files.emplace_back(folder / fmt::format("{}-{}.png", set, ++number));
            pages.push_back(std::move(page));
        }
    }
    if (pages.empty()) throw std::runtime_error("there are no such pictures");

    std::filesystem::create_directories(folder);
    InParallel(pages.size(), [&](size_t i) { DrawPage(pages[i], baked, options.guides); });
    return files;
}

}  // namespace baker
