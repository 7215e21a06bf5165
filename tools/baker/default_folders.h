#pragma once

namespace baker {

/// The folders of the build that made this baker, so that it needs no arguments there.
const char* DefaultSourceFolder();
const char* DefaultBakedFolder();

}  // namespace baker
