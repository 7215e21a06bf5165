/*
 * Writes a legacy record as named and typed fields, and reads it back by expecting exactly the
 * same sequence. Both directions walk the tables of the record layout: first the scalars, then the
 * list sizes, then the lists. The cells from those tables point into the record, so one list of
 * them serves for writing and for reading. The reader gives up at the first heading or count that
 * differs.
 */
#include "save/legacy_payload.h"

#include <array>
#include <stdexcept>

#include "save/memory_stream.h"
#include "save/record_layout.h"

namespace game {
namespace {

constexpr std::string_view kRecordType = "SavePlayerData";
constexpr std::string_view kListType = "list";
/// In the order of FieldPointer's alternatives.
constexpr std::array<std::string_view, 5> kValueTypes = {"int32", "int64", "float", "bool", "string"};

/// The scalars and the lengths of the lists.
std::vector<Cell> PlainFields(PlayerFields& record) {
    std::vector<Cell> fields;
    for (const ScalarField& field : ScalarFields()) fields.push_back({field.name, field.In(record)});
    for (const SizeField& size : SizeFields()) fields.push_back({size.name, &(record.*size.member)});
    return fields;
}

// A list counts as one field, however many elements it has.
int FieldCount() {
    return static_cast<int>(ScalarFields().size() + SizeFields().size() + ListFields().size());
}

// The heading for an int32 called "level" takes 6 + 6 bytes, as each string has a length byte
// before its five letters; the value adds 4.
void WriteHeading(MemoryStream& stream, std::string_view name, std::string_view type) {
    stream.Write(std::string(name));
    stream.Write(std::string(type));
}

void WriteFields(MemoryStream& stream, const std::vector<Cell>& fields) {
    for (const Cell& field : fields) {
        // The index of the variant's alternative picks the type's name, so the two orders must
        // stay in step.
        WriteHeading(stream, field.name, kValueTypes.at(field.value.index()));
        std::visit([&](const auto* value) { stream.Write(*value); }, field.value);
    }
}

void WriteList(MemoryStream& stream, const ListField& list, PlayerFields& record) {
    WriteHeading(stream, list.name, kListType);
    stream.Write(list.Length(record));
    for (int i = 0; i < list.Length(record); ++i) {
        const std::vector<Cell> cells = list.Cells(record, i);
        stream.Write(static_cast<int>(cells.size()));
        WriteFields(stream, cells);
    }
}

bool ReadHeading(MemoryStream& stream, std::string_view name, std::string_view type) {
    return stream.Next<std::string>() == name && stream.Next<std::string>() == type;
}

bool ReadFields(MemoryStream& stream, const std::vector<Cell>& fields) {
    for (const Cell& field : fields) {
        if (!ReadHeading(stream, field.name, kValueTypes.at(field.value.index()))) return false;
        std::visit([&](auto* value) { stream.Read(*value); }, field.value);
    }
    // A value that is cut off reads as zero instead of stopping the loop, so the stream has to be
    // asked at the end.
    return !stream.Failed();
}

/// The list grows only as its elements are read, so a false length costs no more than the payload's size.
bool ReadList(MemoryStream& stream, const ListField& list, PlayerFields& record) {
    if (!ReadHeading(stream, list.name, kListType)) return false;
    const int length = stream.Next<int>();
    for (int i = 0; i < length; ++i) {
        const std::vector<Cell> cells = list.Renew(record, i);
        if (stream.Next<int>() != static_cast<int>(cells.size()) || !ReadFields(stream, cells)) return false;
    }
    // A negative length skips the loop and is refused here.
    return length >= 0 && !stream.Failed();
}

}  // namespace

std::string WriteLegacyPayload(SavePlayerData& record, std::size_t size) {
    MemoryStream stream;
    stream.Write(std::string(kRecordType));
    stream.Write(FieldCount());
    WriteFields(stream, PlainFields(record));
    for (const ListField& list : ListFields()) WriteList(stream, list, record);

    std::string payload = stream.Bytes();
    if (payload.size() > size) throw std::length_error("The record is too large for a legacy payload");
    // After the check above this can only lengthen the payload, and the bytes it adds are zeros.
    // The reader stops after the last list and does not look at them.
    payload.resize(size);
    return payload;
}

std::optional<SavePlayerData> ReadLegacyPayload(std::string payload) {
    MemoryStream stream(std::move(payload));
    if (stream.Next<std::string>() != kRecordType || stream.Next<int>() != FieldCount()) return std::nullopt;

    // Reading fills a record of its own, so a payload that breaks off halfway hands nothing to the
    // caller.
    SavePlayerData record;
    if (!ReadFields(stream, PlainFields(record))) return std::nullopt;
    for (const ListField& list : ListFields()) {
        if (!ReadList(stream, list, record)) return std::nullopt;
    }
    return record;
}

}  // namespace game
