#pragma once

// The one list of the record's fields. The preference store, the snapshot and the legacy format all walk it.

#include <string_view>
#include <variant>

#include "save/player_fields.h"

namespace game {

inline constexpr const char* kVersionKey = "version";
/// Kept beside the record's own fields, which the snapshot and the legacy format share.
inline constexpr const char* kSeasonYearKey = "pvpSeasonYear";
inline constexpr const char* kDefaultPlayerName = "똘아이용자";

/// Where one value of a record lies.
using FieldPointer = std::variant<int*, std::int64_t*, float*, bool*, std::string*>;

struct ScalarField {
    template <class T>
    using Member = T PlayerFields::*;
    enum class OnReset { Cleared, Kept };

    /// Also its preference key.
    const char* name;
    std::variant<Member<int>, Member<std::int64_t>, Member<float>, Member<bool>, Member<std::string>> member;
    /// Its place among the scalars of a snapshot, from 0.
    int snapshotPlace;
    OnReset onReset = OnReset::Cleared;

    FieldPointer In(PlayerFields& record) const;
    void Copy(const PlayerFields& from, PlayerFields& to) const;
};

/// One value of a list's element.
struct Cell {
    /// What follows the list's prefix in its key; empty in a list of integers.
    std::string_view name;
    FieldPointer value;
    /// It says that the first piece, body or guild hero is owned, and so is 1 whatever has been stored.
    bool alwaysOwned = false;
};

struct ListField {
    template <class T>
    using Member = T PlayerFields::*;
    enum class Kind { Plain, FirstOwned, Equipment };

    const char* name;
    const char* keyPrefix;
    std::variant<Member<std::vector<int>>, Member<ElementList<QuestInfoData>>, Member<ElementList<CharacterInfoData>>,
                 Member<ElementList<PartyInfoData>>, Member<ElementList<GuildInfoData>>>
        member;
    Member<int> size;
    Kind kind = Kind::Plain;

    /// How many elements it holds now.
    int Length(const PlayerFields& record) const;
    std::vector<Cell> Cells(PlayerFields& record, int index) const;
    /// Puts a new element of zeros at an index, or just past the end, and gives its cells.
    std::vector<Cell> Renew(PlayerFields& record, int index) const;
    /// Element records are taken over, not duplicated.
    void Copy(const PlayerFields& from, PlayerFields& to, int index) const;
    /// Equipment that an older, shorter list did not know is not owned. Other lists are left alone.
    void DisownEquipmentFrom(PlayerFields& record, int index) const;
    std::string Key(const Cell& cell, int index) const;
};

struct SizeField {
    const char* name;
    int PlayerFields::*member;
};

/// In the order of the preference store.
const std::vector<ScalarField>& ScalarFields();
/// In the order of both the preference store and the snapshot.
const std::vector<ListField>& ListFields();
/// In the order of the snapshot's header.
const std::vector<SizeField>& SizeFields();

/// A live value of a record under its preference key.
struct RecordEntry {
    std::string key;
    FieldPointer value;
};

/// Every entry of a record but its version, in the order in which they are saved. Valid until the record is next
/// loaded.
std::vector<RecordEntry> EntriesOf(PlayerFields& record);

/// What a first start of the game has.
PlayerFields NewPlayerFields();

}  // namespace game
