#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// What a build can be given from outside: addresses, keys and switches. Read-only.
/// A key is the path of a value in the JSON, with dots: "crossPromotion.baseUrl", "adverts.ids.0".
class Settings {
public:
    /// Lays a file's values over those already held. Throws std::runtime_error if it is no readable JSON object.
    void Overlay(const std::string& file);

    bool Has(std::string_view key) const { return mValues.contains(key); }
    /// Each gives `fallback` for a key that is absent, or whose value is not of that kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    double GetNumber(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

private:
    /// Numbers and switches are held as they are spelt.
    std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace platform
