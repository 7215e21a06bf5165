#pragma once

#include <string_view>
#include <vector>

#include "pictures/picture.h"

namespace baker {

/// `<use href="picture:dolls/0"/>` draws a whole picture of any sheet, with its pivot on the origin.
constexpr std::string_view kPictureLink = "picture:";

/// Copies into each picture the pictures that it borrows. A picture that borrows cannot itself be borrowed.
void LendPictures(std::vector<Picture>& pictures);

}  // namespace baker
