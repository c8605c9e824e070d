/*
 * Builds the table of load and save steps and hands it out in the order of either sweep. The rows
 * are made once, on first use, and both sweeps get pointers into that one table, sorted by their
 * own place number. A step looks its owner up in the world when it is called, so the table holds
 * no owner and stays good when owners come and go.
 */
#include "savegame/save_sweeps.h"

#include <algorithm>

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "town/armorer_manager.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"

namespace savegame {
namespace {

// The step is a member function pointer fixed at compile time, so every instance is a plain
// function that fits the load and save pointers of SweepStep.
template <class Owner, auto Step> bool run(engine::World& w) {
    Owner* owner = w.findObjectOfType<Owner>();
    if (!owner) return false;
    (owner->*Step)();
    return true;
}

template <class Owner, auto Load, auto Save>
SweepStep step(std::string_view ref, std::string_view owner, std::string_view loadStep,
               std::string_view saveStep, int loadOrder, int saveOrder) {
    // The record's name is taken from the owner's binding, so a row cannot name a record that
    // differs from the one bound.
    std::string_view record = persistence::RecordTraits<RecordOf<Owner>>::layout().className();
    return {
        ref, owner, record, loadStep, saveStep, loadOrder, saveOrder, &run<Owner, Load>, &run<Owner, Save>};
}

// Turning the class and step names into text beside their pointers keeps what a row says and what
// it calls the same.
#define RELIC_STEP(REF, OWNER, LOAD, SAVE, L, S)                                                             \
    step<OWNER, &OWNER::LOAD, &OWNER::SAVE>(REF, #OWNER, #LOAD, #SAVE, L, S)

// Keep the places 1 to 18 unique within each sweep: the sort in ordered is not stable, so two
// equal places could come out either way round.
std::vector<SweepStep> makeTable() {
    // The save sweep takes the load sweep's order, except that it writes the equipped weapons before
    // the weapons bought.
    return {
        RELIC_STEP("wpm", WeaponPurchaseManager, LoadWeaponData, SaveWeaponData, 1, 2),
        RELIC_STEP("weaponEquip", WeaponEquip, LoadEquippedWeaponData, SaveEquippedWeaponData, 2, 1),
        RELIC_STEP("cm", CurrencyManager, LoadCurrencyData, SaveCurrencyData, 3, 3),
        RELIC_STEP("MUB", MobUpgradeButton, LoadUpgradesData, SaveUpgradesData, 4, 4),
        RELIC_STEP("mob", Mob, LoadMobDmgData, SaveMobDmgData, 5, 5),
        RELIC_STEP("mob2", Mob2, LoadMob2DmgData, SaveMob2DmgData, 6, 6),
        RELIC_STEP("mob3New", Mob3New, LoadMob3NewDmgData, SaveMob3NewDmgData, 7, 7),
        RELIC_STEP("mob4", Mob4, LoadMob4DmgData, SaveMob4DmgData, 8, 8),
        RELIC_STEP("mob5", Mob5, LoadMob5DmgData, SaveMob5DmgData, 9, 9),
        RELIC_STEP("KCM", KillCountManager, LoadKillCountData, SaveKillCountData, 10, 10),
        RELIC_STEP("relicUpgrades", RelicUpgrades, LoadRelicData, SaveRelicData, 11, 11),
        RELIC_STEP("SM", StageManager, LoadStageCountData, SaveStageCountData, 12, 12),
        RELIC_STEP("RM", RescueManager, LoadUnlockedVendorsData, SaveUnlockedVendorsData, 13, 13),
        RELIC_STEP("SC", SceneChange, LoadSceneData, SaveSceneData, 14, 14),
        RELIC_STEP("AM", AcheivementManager, LoadAcheivementData, SaveAcheivementData, 15, 15),
        RELIC_STEP("armorer", ArmorerManager, LoadArmorerData, SaveArmorerData, 16, 16),
        RELIC_STEP("LM", LeaderManager, LoadLeaderData, SaveLeaderData, 17, 17),
        RELIC_STEP("seasonManager", SeasonalManager, LoadSeasonalData, SaveSeasonalData, 18, 18),
    };
}

#undef RELIC_STEP

// The member pointer picks the place to sort by, so one routine serves both sweeps.
std::vector<const SweepStep*> ordered(int SweepStep::*order) {
    std::vector<const SweepStep*> out;
    for (const SweepStep& s : sweepTable())
        out.push_back(&s);
    std::sort(out.begin(), out.end(),
              [order](const SweepStep* a, const SweepStep* b) { return a->*order < b->*order; });
    return out;
}

} // namespace

std::span<const SweepStep> sweepTable() {
    // The vector is not changed after this, which keeps the row pointers given out by ordered
    // valid.
    static const std::vector<SweepStep> table = makeTable();
    return table;
}

std::vector<const SweepStep*> loadSweep() {
    return ordered(&SweepStep::loadOrder);
}
std::vector<const SweepStep*> saveSweep() {
    return ordered(&SweepStep::saveOrder);
}

} // namespace savegame
