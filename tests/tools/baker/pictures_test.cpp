/*
 * Bakes small SVG sheets and checks single pixels of the resulting PNG files, along with the
 * boxes, marks and slices in the index. The shapes are chosen so that ink edges fall on whole
 * pixels, which lets a test probe the last pixel inside and the first outside. Png decodes a baked
 * file, and At reads one pixel with the origin at the top left.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "tools/baker/bakery.h"

namespace baker {
namespace {

using Json = nlohmann::json;
using Rgba = std::array<uint8_t, 4>;

struct Png {
    // libpng refuses a header without its version. The other members start as zero, which it needs
    // as well.
    png_image header{.version = PNG_IMAGE_VERSION};
    std::vector<Rgba> pixels;

    explicit Png(const std::filesystem::path& file) {
        if (!png_image_begin_read_from_file(&header, file.c_str())) throw std::runtime_error(header.message);
        // Set between the two read calls, this has libpng convert whatever the file holds to four
        // bytes a pixel, the layout of Rgba.
        header.format = PNG_FORMAT_RGBA;
        pixels.resize(size_t{header.width} * header.height);
        // A row stride of 0 means rows packed without gaps, which At relies on.
        png_image_finish_read(&header, nullptr, pixels.data(), 0, nullptr);
    }

    // at() only catches the end of the whole picture: an x beyond the width reads from a later
    // row.
    Rgba At(size_t x, size_t y) const { return pixels.at(y * header.width + x); }
};

// The window cuts the huge circle down to 20 by 30 units from (-10, -30). One unit of margin on
// each side makes the box -11, -31, 22, 32, and 44 pixels for 22 units are two a unit. So column 2
// is the first with ink and column 1 is margin: red too, but with alpha 0. An opacity of .2 is 51
// of 255.
TEST(BakedPictures, InkGetsAClearMarginThatCarriesItsColour) {
    Bakery bakery;
    bakery.Bake({{"art/a.svg", Svg(R"x(
        <clipPath id="window"><rect x="-10" y="-30" width="20" height="30"/></clipPath>
        <g data-sprite="pane" data-marks="hand 4 -8 45; head 0 -30 0">
          <circle r="400" fill="#f00" fill-opacity=".2" clip-path="url(#window)"/>
        </g>)x")}});

    EXPECT_EQ(bakery.BakedJson("pictures/index.json")["pane"],
              Json::parse(R"({"box": [-11, -31, 22, 32], "marks": {"hand": [4, -8, 45], "head": [0, -30, 0]}})"));
    const Png pane(bakery.Baked("pictures/pane.png"));
    EXPECT_EQ(pane.header.width, 44);
    EXPECT_EQ(pane.At(2, 20), (Rgba{255, 0, 0, 51}));
    EXPECT_EQ(pane.At(1, 20), (Rgba{255, 0, 0, 0}));
}

// A fit of 2 leaves 16 by 16 of the 20 by 20 box. The 80 by 40 ink shrinks by 5 to 16 by 8 and is
// centred, so it covers columns 2 to 17 and rows 6 to 13.
TEST(BakedPictures, FittedInkFillsItsBoxButForTheMargin) {
    Bakery bakery;
    bakery.Bake({{"art/a.svg", Svg(R"(<g data-sprite="icon" data-box="-10 -10 20 20" data-fit="2" data-density="1">
                                        <rect x="100" y="-300" width="80" height="40"/></g>)")}});

    const Png icon(bakery.Baked("pictures/icon.png"));
    // Half alpha is the limit, so that a faint smoothed edge does not count as ink.
    const auto isInk = [](const Rgba& pixel) { return pixel[3] > 128; };
    EXPECT_EQ(std::count_if(icon.pixels.begin(), icon.pixels.end(), isInk), 16 * 8);
    EXPECT_TRUE(isInk(icon.At(2, 6)) && isInk(icon.At(17, 13)));
}

// Both part files have a "blade", and the one in the sheet's own folder must win: the far one is 1
// by 1 and would leave pixel (7, 7) empty. The "metal" style still comes from the far file. The
// empty first row falls back on ruby, the second picks jade.
TEST(BakedPictures, RowsFillInTheSheetAndThePartsThatItSees) {
    Bakery bakery;
    const auto run = bakery.Bake(
        {{"art/_far.svg", Svg(R"(<style>.metal{fill:{{metal.base}}}</style><rect id="blade" width="1" height="1"/>)")},
         {"art/gear/_near.svg", Svg(R"(<rect id="blade" class="metal" width="8" height="8"/>)")},
         {"art/gear/a.svg", Svg(R"(<g data-sprite="gear/{{index+1}}" data-box="0 0 8 8" data-slice="{{n}} 1 2 3"
                                      data-density="1"><use href="#{{shape}}"/></g>)")},
         {"art/gear/a.json", R"({"palettes": {"ruby": {"base": "#f00"}, "jade": {"base": "#0f0"}},
                                 "defaults": {"shape": "blade", "metal": "ruby"}, "rows": [{}, {"metal": "jade"}]})"}},
        "contact-sheets");

    EXPECT_EQ(Png(bakery.Baked("pictures/gear/001.png")).At(7, 7), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Png(bakery.Baked("pictures/gear/002.png")).At(7, 7), (Rgba{0, 255, 0, 255}));
    // Rows count from 0. In the second, {{index+1}} gives 002, padded to three digits, while {{n}}
    // gives a plain 1 as the slice's first number.
    EXPECT_EQ(bakery.BakedJson("pictures/index.json")["gear/002"],
              Json::parse(R"({"box": [0, 0, 8, 8], "slice": [1, 1, 2, 3]})"));
    // The pages lie beside the baked folder, not in it. They hold other pixels too, so the two
    // colours need only be among them.
    EXPECT_THAT(Png(bakery.Baked("../contact-sheets/gear-1.png")).pixels,
                testing::IsSupersetOf({Rgba{255, 0, 0, 255}, Rgba{0, 255, 0, 255}}))
        << run.messages;
}

// 24 less twice 2 leaves 20, so the ink shrinks by 4 to 20 by 10 and starts at row (24 - 10) / 2 =
// 7. It covers columns 2 to 21 and rows 7 to 16; the last two checks look one pixel beyond. The
// palettes come from a file of their own here, named in the rows' file.
TEST(BakedPictures, FittedInkFillsTheMiddleOfItsBox) {
    Bakery bakery;
    bakery.Bake({{"art/metals.json", R"({"ruby": {"base": "#f00"}})"},
                 {"art/a.json", R"({"palettes": "metals.json", "rows": [{"metal": "ruby"}]})"},
                 {"art/a.svg", Svg(R"(<g data-sprite="icon" data-box="0 0 24 24" data-fit="2" data-density="1">
                                        <rect x="100" y="-70" width="80" height="40" fill="{{metal.base}}"/></g>)")}});

    const Png icon(bakery.Baked("pictures/icon.png"));
    EXPECT_EQ(icon.At(2, 7), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(icon.At(21, 16), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(icon.At(1, 7)[3], 0);
    EXPECT_EQ(icon.At(21, 17)[3], 0);
}

TEST(BakedPictures, ABorrowedPictureKeepsItsOwnPartsAndFollowsItsSource) {
    // Guest and host both have a "coat" and a "cloth" style on purpose: if either leaked into the
    // other sheet, a size or colour would be wrong.
    const auto lender = [](const std::string& colour) {
        return Svg("<style>.cloth{fill:" + colour +
                   R"(}</style><rect id="coat" class="plain cloth" width="4" height="4"/>
                   <g data-sprite="guest"><use href="#coat"/></g>)");
    };
    Bakery bakery;
    bakery.Bake({{"art/guest.svg", lender("#f00")}, {"art/host.svg", Svg(R"(
        <style>.cloth{fill:#00f}</style><rect id="coat" class="cloth" width="8" height="8"/>
        <g data-sprite="host" data-box="0 0 8 8" data-density="1"><use href="#coat"/><use href="picture:guest" x="4"/></g>)")}});

    const Png host(bakery.Baked("pictures/host.png"));
    // The guest's 4 by 4 coat is moved to x 4, so it covers (6, 2). Below it, at (6, 6), the
    // host's own blue coat shows.
    EXPECT_EQ(host.At(6, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(host.At(6, 6), (Rgba{0, 0, 255, 255}));

    // Only the lender is replaced, yet the host has to be made again, as its picture contains the
    // guest's.
    bakery.Bake({{"art/guest.svg", lender("#0f0")}});
    EXPECT_EQ(Png(bakery.Baked("pictures/host.png")).At(6, 2), (Rgba{0, 255, 0, 255}));
}

}  // namespace
}  // namespace baker
