/*
 * Bakes settings, tables, texts, sounds and pictures in turn through one OutputFolder, which skips
 * what is up to date. The order matters at the end: RemoveStale deletes whatever was not asked
 * for, so it may run only after all the steps have succeeded.
 */
#include "bake.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "output_folder.h"
#include "pictures/bake_pictures.h"
#include "sounds/bake_sounds.h"
#include "source_error.h"
#include "tables/bake_data.h"
#include "tables/bake_texts.h"

namespace baker {
namespace {

void CopySettings(const Path& file, OutputFolder& output) {
    if (!std::filesystem::exists(file)) return;
    // Parsed only as a check; the file itself is written out byte for byte.
    if (!ReadJson(file).is_object()) throw SourceError(file, "must hold one JSON object");
    output.Write("settings.json", ReadFile(file));
}

}  // namespace

void Bake(const Path& assets, const Path& baked) {
    OutputFolder output(baked);
    try {
        CopySettings(assets / "settings.json", output);
        BakeData(assets / "data", output);
        BakeTexts(assets / "text", output);
        BakeSounds(assets / "sound", output);
        BakePictures(assets / "art", output);
        output.RemoveStale();
    } catch (...) {
        // The ledger was deleted when the output was opened. Unless it is saved here too, a single
        // faulty source would cost a full bake next time.
        output.SaveLedger();
        throw;
    }
    output.SaveLedger();
    if (output.MadeCount() > 0) fmt::print("Baked {} of {} files\n", output.MadeCount(), output.FileCount());
}

}  // namespace baker
