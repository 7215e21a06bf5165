/*
 * Moves a record between memory and the device's preference store by walking the layout's field
 * lists, so a field added to the layout needs no code here. Saving writes the flat entries of
 * EntriesOf and flushes once at the end. Loading and resetting take the scalars first and then the
 * lists, with a shared new player's record as the source of default scalars.
 */
#include "save/record_store.h"

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

platform::Preferences& Store() {
    return platform::CurrentDevice().preferences();
}

void FetchEntry(const RecordEntry& entry) {
    // The pointer's type picks the Get, so a value is read back as the type of its field.
    std::visit([&]<class T>(T* value) { *value = Store().Get<T>(entry.key); }, entry.value);
}

const PlayerFields& NewPlayer() {
    static const PlayerFields fields = NewPlayerFields();
    return fields;
}

void LoadList(const ListField& list, PlayerFields& record) {
    // The record's own size sets the count, not the store: a size of 50 reads elements 0 to 49.
    for (int i = 0; i < record.*list.size; ++i) {
        for (const Cell& cell : list.Renew(record, i)) {
            if (cell.alwaysOwned) {
                *std::get<int*>(cell.value) = 1;
            } else {
                FetchEntry({list.Key(cell, i), cell.value});
            }
        }
    }
}

/// The element records stay, with their values cleared. Only the first equipment is owned before the next load.
void ResetList(const ListField& list, PlayerFields& record) {
    for (int i = 0; i < list.Length(record); ++i) {
        for (const Cell& cell : list.Cells(record, i)) {
            std::visit([](auto* value) { *value = {}; }, cell.value);
            // An alwaysOwned cell must hold an int, since std::get throws for another type.
            if (cell.alwaysOwned && list.kind == ListField::Kind::Equipment) *std::get<int*>(cell.value) = 1;
        }
    }
}

}  // namespace

std::error_code SaveFields(PlayerFields& record) {
    // Values that the caller set in the store beforehand, such as the version, go out with the
    // same flush.
    for (const RecordEntry& entry : EntriesOf(record)) {
        std::visit([&](const auto* value) { Store().Set(entry.key, *value); }, entry.value);
    }
    // The store has logged a failure already, and the record has not been saved then.
    if (!Store().Flush()) return Store().Failure();
    engine::Log::Info("플레이어 데이터 저장");
    return {};
}

void LoadFields(PlayerFields& record) {
    for (const ScalarField& field : ScalarFields()) {
        if (Store().Has(field.name)) {
            FetchEntry({field.name, field.In(record)});
        } else {
            field.Copy(NewPlayer(), record);
        }
    }
    for (const ListField& list : ListFields()) LoadList(list, record);
    engine::Log::Info("플레이어 데이터 로드");
}

void ResetFields(PlayerFields& record) {
    for (const ScalarField& field : ScalarFields()) {
        if (field.onReset == ScalarField::OnReset::Cleared) field.Copy(NewPlayer(), record);
    }
    for (const ListField& list : ListFields()) ResetList(list, record);
    engine::Log::Info("플레이어 데이터 초기화");
}

}  // namespace game
