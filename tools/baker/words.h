#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);

/// Throws `Malformed` unless the name can stand below the output folder: letters, digits, `_`, `-` and inner slashes.
void CheckAssetName(std::string_view name);

/// These throw `Malformed` unless the whole word is a finite number.
double ToNumber(std::string_view word);
int ToInteger(std::string_view word);

}  // namespace baker
