#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"

namespace baker {

/// One row of the table beside a sheet: the values of the sheet's `{{placeholders}}`.
class Variant {
public:
    /// One for each row of the sheet's table, or a single one without values if it has no table.
    static std::vector<Variant> OfSheet(const Path& sheet);

    /// Throws `Malformed` at a placeholder that has no value.
    std::string Fill(std::string_view text) const;

private:
    std::map<std::string, std::string> mValues;
};

}  // namespace baker
