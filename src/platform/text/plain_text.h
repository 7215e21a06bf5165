#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What a player typed or a server sent, without the characters that steer or hide text instead of being read: the
/// controls, and invisible format characters such as the zero-width space and the direction overrides. The joiners
/// that emoji and Korean and Thai letters are built with stay, as do the tags that name a region's flag. What is not
/// valid UTF-8 becomes the replacement character.
std::string WithoutControls(std::string_view text);
/// As much of `added` as may follow `kept` in `room` code points, ending between letters as the reader sees them: a
/// flag, an emoji built with joiners, a letter with its accents or a Thai or Korean cluster is taken whole or not at
/// all. A letter that began in `kept` and goes on into `added` is cut where `kept` ends.
std::string LettersThatFit(std::string_view kept, std::string_view added, int room);
/// The text without the blanks and line breaks before and after it, as a copied code often carries; those within it
/// stay.
std::string_view WithoutBlanksAround(std::string_view text);

}  // namespace platform
