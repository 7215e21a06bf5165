#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What a player typed or a server sent, without the characters that steer or hide text instead of being read: the
/// controls, and invisible format characters such as the zero-width space and the direction overrides. The joiners
/// that emoji and Korean and Thai letters are built with stay, as do the tags that name a region's flag. What is not
/// valid UTF-8 becomes the replacement character.
std::string WithoutControls(std::string_view text);
/// The text without the blanks and line breaks before and after it, as a copied code often carries; those within it
/// stay.
std::string_view WithoutBlanksAround(std::string_view text);

}  // namespace platform
