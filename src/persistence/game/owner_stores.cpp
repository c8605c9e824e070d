/*
 * Ties each owner to its save file through two small templates. Saving runs from save() to the
 * makeRecord overload for that owner and on to persistence::saveRecord; loading asks
 * persistence::loadRecord for a record type and hands the result back, leaving the caller to apply
 * it. The named methods just fix the types.
 */
#include "persistence/game/owner_stores.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "persistence/game/owner_records.h"

namespace {
// Builds the record during the call, so the file gets the values the owner holds at that moment.
template <class Owner> void save(Owner& owner, Durability durability) {
    engine::World& w = owner.world();
    persistence::saveRecord(w.files(), w.log(), makeRecord(owner), durability);
}
// R appears in no parameter, so callers must name it; it alone tells loadRecord which record is
// wanted.
template <class R> std::optional<R> load(engine::World& w) { return persistence::loadRecord<R>(w.files(), w.log()); }
} // namespace

void SaveandLoad::SaveCurrency(CurrencyManager& CM, Durability d) { save(CM, d); }
std::optional<SaveData> SaveandLoad::LoadCurrency(engine::World& w) { return load<SaveData>(w); }

void SaveLoadMobDmg::SaveMobDmg(Mob& mob, Durability d) { save(mob, d); }
// The leading :: is needed because inside this struct SaveMobDmg names the method, not the record;
// the stores below do the same.
std::optional<::SaveMobDmg> SaveLoadMobDmg::LoadMobDmg(engine::World& w) { return load<::SaveMobDmg>(w); }
void SaveLoadMob2Dmg::SaveMob2Dmg(Mob2& mob2, Durability d) { save(mob2, d); }
std::optional<::SaveMob2Dmg> SaveLoadMob2Dmg::LoadMob2Dmg(engine::World& w) { return load<::SaveMob2Dmg>(w); }
void SaveLoadMob3NewDmg::SaveMob3NewDmg(Mob3New& mob3New, Durability d) { save(mob3New, d); }
std::optional<::SaveMob3NewDmg> SaveLoadMob3NewDmg::LoadMob3NewDmg(engine::World& w) {
    return load<::SaveMob3NewDmg>(w);
}
void SaveLoadMob4Dmg::SaveMob4Dmg(Mob4& mob4, Durability d) { save(mob4, d); }
std::optional<::SaveMob4Dmg> SaveLoadMob4Dmg::LoadMob4Dmg(engine::World& w) { return load<::SaveMob4Dmg>(w); }
void SaveLoadMob5Dmg::SaveMob5Dmg(Mob5& mob5, Durability d) { save(mob5, d); }
std::optional<::SaveMob5Dmg> SaveLoadMob5Dmg::LoadMob5Dmg(engine::World& w) { return load<::SaveMob5Dmg>(w); }

void SaveLoadKillCount::SaveKillCount(KillCountManager& KCM, Durability d) { save(KCM, d); }
std::optional<::SaveKillCount> SaveLoadKillCount::LoadKillCount(engine::World& w) { return load<::SaveKillCount>(w); }

void SaveLoadStageCount::SaveStageCounts(StageManager& SM, Durability d) { save(SM, d); }
std::optional<::SaveStageCounts> SaveLoadStageCount::LoadStageCounts(engine::World& w) {
    return load<::SaveStageCounts>(w);
}
