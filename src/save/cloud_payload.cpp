/*
 * Turns a saved game into bytes and back, with the payload's length alone choosing between the
 * snapshot and the legacy reader.
 */
#include "save/cloud_payload.h"

#include "save/legacy_payload.h"
#include "save/memory_stream.h"

namespace game {

std::string WriteCloudPayload(SavePlayerNewData& record) {
    MemoryStream stream;
    record.BinaryDataSave(stream);
    return stream.Bytes();
}

bool ReadCloudPayload(std::string payload, SavePlayerNewData& record) {
    if (IsLegacyPayloadSize(payload.size())) {
        const std::optional<SavePlayerData> legacy = ReadLegacyPayload(std::move(payload));
        // A legacy payload that could not be read arrives here as null.
        return record.OldDataLoad(legacy ? &*legacy : nullptr);
    }
    MemoryStream stream(std::move(payload));
    return record.BinaryDataLoad(stream);
}

}  // namespace game
