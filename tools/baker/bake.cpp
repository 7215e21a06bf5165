#include "bake.h"

#include <fmt/format.h>

#include "output_folder.h"
#include "pictures/bake_pictures.h"

namespace baker {

void Bake(const Path& assets, const Path& baked) {
    OutputFolder output(baked);
    try {
        BakePictures(assets / "art", output);
        output.RemoveStale();
    } catch (...) {
        output.SaveLedger();
        throw;
    }
    output.SaveLedger();
    if (output.MadeCount() > 0) fmt::print("Baked {} of {} files\n", output.MadeCount(), output.FileCount());
}

}  // namespace baker
