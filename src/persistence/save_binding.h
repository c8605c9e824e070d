// How an owner meets its save file. Each owner that keeps a file declares its binding once, beside
// the owner (in the owner's header, with the two copies in its source):
//
//     template <> struct savegame::SaveBinding<StageManager> {
//         using Record = SaveStageCounts; // the record, and with it the file "/SaveVXStageCount.dat"
//         static SaveStageCounts toRecord(const StageManager& SM);            // owner -> record
//         static void fromRecord(StageManager& SM, const SaveStageCounts& r); // record -> owner
//     };
//
// The record's layout and file name are the save format's (persistence/save_records.h). Everything
// else works from the binding: the owner's own save and load steps (savegame::save, savegame::load),
// the save manager's sweeps (save_sweeps.h) and the tests. `fromRecord` copies fields only; the
// owner's load step shows what came back.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <optional>
#include <type_traits>
#include <string_view>

#include "engine/world.h"
#include "persistence/save_records.h"
#include "persistence/save_store.h"

namespace savegame {

using persistence::Durability;

template <class Owner> struct SaveBinding;

template <class Owner> using RecordOf = typename SaveBinding<Owner>::Record;

// The file of an owner's record ("/SaveVX.dat").
template <class Owner> constexpr std::string_view fileOf() {
    return persistence::RecordTraits<RecordOf<Owner>>::fileName;
}

// The owner's stored record, or nothing (a missing file is logged by the store).
template <class Owner> std::optional<RecordOf<Owner>> stored(engine::World& world) {
    return persistence::loadRecord<RecordOf<Owner>>(world.files(), world.log());
}

// Writes a fresh record of the owner over its file; false when it could not be written (logged).
template <class Owner> bool save(const Owner& owner, Durability durability = Durability::Fast) {
    engine::World& w = owner.world();
    return persistence::saveRecord(w.files(), w.log(), SaveBinding<Owner>::toRecord(owner), durability);
}

// Copies the stored record into the owner; false, with the owner unchanged, when there is none.
template <class Owner> bool load(Owner& owner) {
    auto record = stored<Owner>(owner.world());
    if (!record) return false;
    SaveBinding<Owner>::fromRecord(owner, *record);
    return true;
}

// For a binding whose two copies go field for field, its source lists the pairs once, handing each
// owner field and its record field to `copy`, and the copies pass the direction:
//
//     template <class Owner, class Record, class Copy> void eachSaved(Owner& SM, Record& r, Copy copy) {
//         copy(SM.stageNum, r.stageNum);
//         copy(SM.highestStage, r.highestStage);
//     }
//     toRecord:   eachSaved(SM, r, savegame::intoRecord);
//     fromRecord: eachSaved(SM, r, savegame::intoOwner);
//
// A field copies as a whole, and a numbered family (the record's plain array, the owner's std::array)
// element by element.
template <class T> constexpr size_t familySize() {
    if constexpr (std::is_array_v<T>)
        return std::extent_v<T>;
    else
        return std::tuple_size_v<T>;
}
template <class To, class From> void copyField(To& to, const From& from) {
    if constexpr (!std::is_assignable_v<To&, const From&>) {
        static_assert(familySize<To>() == familySize<From>(), "a family and its record field differ in size");
        for (size_t i = 0; i < familySize<To>(); ++i) copyField(to[i], from[i]);
    } else {
        to = from;
    }
}
inline constexpr auto intoRecord = [](const auto& owner, auto& record) { copyField(record, owner); };
inline constexpr auto intoOwner = [](auto& owner, const auto& record) { copyField(owner, record); };

} // namespace savegame
