#pragma once

// A legacy record as a self-describing object graph, in the encodings of MemoryStream:
//
//     "SavePlayerData", the number of fields, and for each field its name, its type's name and its value;
//     a list's type is "list", and its value is its length and, for each element, the number of its fields and those.
//
// Zeros pad it to one of the two lengths by which a legacy payload is recognised.

#include <optional>
#include <string>

#include "save/save_player_data.h"

namespace game {

inline constexpr std::size_t kLegacyPayloadSize = 32382;
inline constexpr std::size_t kShortLegacyPayloadSize = 32242;

constexpr bool IsLegacyPayloadSize(std::size_t size) {
    return size == kLegacyPayloadSize || size == kShortLegacyPayloadSize;
}

/// Throws std::length_error if the record does not fit into `size` bytes.
std::string WriteLegacyPayload(SavePlayerData& record, std::size_t size = kLegacyPayloadSize);
/// Nothing unless the bytes hold a legacy record with every one of its fields.
std::optional<SavePlayerData> ReadLegacyPayload(std::string payload);

}  // namespace game
