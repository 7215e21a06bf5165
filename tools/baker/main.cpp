/*
 * Reads the command line, bakes, and on request lays the baked pictures out on contact sheets. The
 * bake comes first in either case, so the sheets show the current sources. Errors end as one
 * message on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake.h"
#include "default_folders.h"
#include "pictures/contact_sheets.h"

namespace {

int Run(int argc, char** argv) {
    std::string assets = baker::DefaultSourceFolder();
    std::string baked = baker::DefaultBakedFolder();
    CLI::App app("Bakes the game's content from its text sources.");
    app.add_option("--from", assets, "The folder of sources")->check(CLI::ExistingDirectory)->capture_default_str();
    // Not checked for existence, as the folder is made when the first file is written.
    app.add_option("--to", baked, "The folder of baked files")->capture_default_str();

    baker::ContactSheetOptions options;
    CLI::App* sheets = app.add_subcommand("contact-sheets", "Bake, then lay the pictures out on labelled pages");
    sheets->add_option("prefixes", options.prefixes, "Show only the pictures whose names begin so");
    sheets->add_option("--zoom", options.zoom, "Pixels for each SVG unit")->check(CLI::PositiveNumber);
    sheets->add_flag("--guides", options.guides, "Show boxes, pivots (red) and marks (cyan)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too: CLI11 throws for it, and exit prints the text and
        // returns 0.
        return app.exit(error);
    }

    baker::Bake(assets, baked);
    if (sheets->parsed()) {
        // Beside the baked folder, so the pages do not mix with the game's content: out/baked
        // gives out/contact-sheets.
        const baker::Path folder = (baker::Path(baked) / "../contact-sheets").lexically_normal();
        for (const baker::Path& page : MakeContactSheets(baked, folder, options)) std::cout << page.string() << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
