/*
 * Hands out two paths that are fixed when the baker is compiled.
 */
#include "default_folders.h"

namespace baker {

const char* DefaultSourceFolder() {
    return STRAWBANE_ASSET_SOURCES;
}

const char* DefaultBakedFolder() {
    return STRAWBANE_BAKED_ASSETS;
}

}  // namespace baker
