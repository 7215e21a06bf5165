/*
 * Writes and reads the record as one unlabelled run of values, so both functions must keep the
 * same order: version, list sizes, scalars, list elements. The layout's tables supply that order,
 * and each field's type decides how it is written and read.
 */
#include "save/snapshot.h"

#include "save/record_layout.h"

namespace game {
namespace {

std::vector<FieldPointer> ScalarsInSnapshotOrder(PlayerFields& record) {
    std::vector<FieldPointer> values(ScalarFields().size());
    // The places must run from 0 without gaps or repeats: at() throws beyond the end, and an
    // unfilled place stays a null pointer.
    for (const ScalarField& field : ScalarFields()) values.at(field.snapshotPlace) = field.In(record);
    return values;
}

void WriteValue(MemoryStream& stream, FieldPointer value) {
    std::visit([&](const auto* typed) { stream.Write(*typed); }, value);
}

void ReadValue(MemoryStream& stream, FieldPointer value) {
    std::visit([&](auto* typed) { stream.Read(*typed); }, value);
}

}  // namespace

void WriteSnapshot(SavePlayerNewData& record, MemoryStream& stream) {
    stream.Write(record.thisVersion);
    for (const SizeField& size : SizeFields()) stream.Write(record.*size.member);
    for (const FieldPointer value : ScalarsInSnapshotOrder(record)) WriteValue(stream, value);

    int owned = 1;
    for (const ListField& list : ListFields()) {
        for (int i = 0; i < record.*list.size; ++i) {
            for (const Cell& cell : list.Cells(record, i)) WriteValue(stream, cell.alwaysOwned ? &owned : cell.value);
        }
    }
}

bool ReadSnapshot(MemoryStream& stream, SavePlayerNewData& record) {
    stream.Read(record.version);
    // The stored sizes go into a separate record, because the target's own sizes are the limits
    // they are checked against.
    PlayerFields stored;
    for (const SizeField& size : SizeFields()) {
        int& count = stored.*size.member;
        stream.Read(count);
        // With a limit of 50, sizes 0 to 50 pass and 51 is refused.
        if (count < 0 || count > record.*size.member) return false;
    }
    for (const FieldPointer value : ScalarsInSnapshotOrder(record)) ReadValue(stream, value);

    for (const ListField& list : ListFields()) {
        if (stream.Failed()) return false;
        const int count = stored.*list.size;
        for (int i = 0; i < count; ++i) {
            for (const Cell& cell : list.Renew(record, i)) ReadValue(stream, cell.value);
        }
        list.DisownEquipmentFrom(record, count);
    }
    return !stream.Failed();
}

}  // namespace game
