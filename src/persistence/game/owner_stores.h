// The save files of the currency, the five party members, the kill counter and the stage counter:
// each store writes a fresh record built from its owner, and loads the stored record or nothing
// (a missing file is logged by the store; the owner keeps its values).
//
// Saves are fast by default (a kill writes two files); the owners' own Save…Data steps, which the
// pause and quit sweeps and purchases use, ask for durable ones.
#pragma once

#include <optional>

#include "engine/world.h"
#include "persistence/save_records.h"
#include "persistence/save_store.h"

class CurrencyManager;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class KillCountManager;
class StageManager;

using persistence::Durability;

// "/SaveVX.dat"
struct SaveandLoad {
    static void SaveCurrency(CurrencyManager& CM, Durability durability = Durability::Fast);
    static std::optional<SaveData> LoadCurrency(engine::World& world);
};

// "/SaveMobDmg.dat" … "/SaveMob5Dmg.dat"
struct SaveLoadMobDmg {
    static void SaveMobDmg(Mob& mob, Durability durability = Durability::Fast);
    static std::optional<::SaveMobDmg> LoadMobDmg(engine::World& world);
};
struct SaveLoadMob2Dmg {
    static void SaveMob2Dmg(Mob2& mob2, Durability durability = Durability::Fast);
    static std::optional<::SaveMob2Dmg> LoadMob2Dmg(engine::World& world);
};
struct SaveLoadMob3NewDmg {
    static void SaveMob3NewDmg(Mob3New& mob3New, Durability durability = Durability::Fast);
    static std::optional<::SaveMob3NewDmg> LoadMob3NewDmg(engine::World& world);
};
struct SaveLoadMob4Dmg {
    static void SaveMob4Dmg(Mob4& mob4, Durability durability = Durability::Fast);
    static std::optional<::SaveMob4Dmg> LoadMob4Dmg(engine::World& world);
};
struct SaveLoadMob5Dmg {
    static void SaveMob5Dmg(Mob5& mob5, Durability durability = Durability::Fast);
    static std::optional<::SaveMob5Dmg> LoadMob5Dmg(engine::World& world);
};

// "/SaveVXKillCount.dat"
struct SaveLoadKillCount {
    static void SaveKillCount(KillCountManager& KCM, Durability durability = Durability::Fast);
    static std::optional<::SaveKillCount> LoadKillCount(engine::World& world);
};

// "/SaveVXStageCount.dat"
struct SaveLoadStageCount {
    static void SaveStageCounts(StageManager& SM, Durability durability = Durability::Fast);
    static std::optional<::SaveStageCounts> LoadStageCounts(engine::World& world);
};
