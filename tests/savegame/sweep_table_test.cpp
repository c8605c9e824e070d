// The save manager's one table: in the real town, every saved owner of the table is read by the load
// sweep and written by the save sweep in the table's order, each into its own record's file, and
// appears in the state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/state_dump.h"
#include "engine/headless.h"
#include "savegame/save_sweeps.h"
#include "scenes/game_scenes.h"
#include "support/road_fixture.h"

namespace {

using savegame::SweepStep;

std::vector<std::string> filesOf(const std::vector<const SweepStep*>& sweep) {
    std::vector<std::string> out;
    for (const SweepStep* s : sweep)
        out.emplace_back(persistence::findSaveFileByClass(s->record)->fileName);
    return out;
}

TEST(SweepTable, HoldsEighteenOwnersInBothOrdersOfTheGame) {
    // The game's order of the load sweep.
    const std::vector<std::string> order = {
        "wpm", "weaponEquip",   "cm", "MUB", "mob", "mob2", "mob3New", "mob4", "mob5",
        "KCM", "relicUpgrades", "SM", "RM",  "SC",  "AM",   "armorer", "LM",   "seasonManager"};
    auto table = savegame::sweepTable();
    ASSERT_EQ(table.size(), order.size());
    std::vector<std::string> load, save;
    for (const SweepStep* s : savegame::loadSweep())
        load.emplace_back(s->ref);
    for (const SweepStep* s : savegame::saveSweep())
        save.emplace_back(s->ref);
    EXPECT_EQ(load, order);
    std::vector<std::string> saveOrder = order;
    std::swap(saveOrder[0], saveOrder[1]); // the equipped weapons are written before the weapons bought
    EXPECT_EQ(save, saveOrder);
    for (const SweepStep& s : table) {
        SCOPED_TRACE(std::string(s.owner));
        // Each names a record of the save format, and its steps by the owner's game names.
        EXPECT_NE(persistence::findSaveFileByClass(s.record), nullptr);
        EXPECT_TRUE(s.loadStep.starts_with("Load") && s.loadStep.ends_with("Data"));
        EXPECT_TRUE(s.saveStep.starts_with("Save") && s.saveStep.ends_with("Data"));
        EXPECT_NE(s.load, nullptr);
        EXPECT_NE(s.save, nullptr);
    }
}

TEST(SweepTable, TheTownsOwnersAreSweptInTheTablesOrderAndAllAppearInTheDump) {
    support::ScratchDir scratch{"sweep-table"};
    const std::filesystem::path dir = scratch.path;
    std::vector<std::string> writes;
    engine::Platform platform = engine::Platform::headless(dir, 3);
    platform.files = std::make_unique<roadtest::RecordingFiles>(std::move(platform.files), writes);
    engine::World world(std::move(platform));
    scenes::registerGameScenes(world);
    world.loadScene("InTown");
    engine::HeadlessRunner(world).frames(2);

    const std::string kNotFound = "Save file not found in ";
    std::vector<std::string> missing;
    for (const engine::LogEntry& e : world.log().entries())
        if (e.level == engine::LogLevel::Error && e.text.starts_with(kNotFound))
            missing.push_back("/" +
                              std::filesystem::path(e.text.substr(kNotFound.size())).filename().string());
    EXPECT_EQ(missing, filesOf(savegame::loadSweep()));
    // All eighteen, in the game's load order: the weapons bought and worn first, the essence upgrades
    // after the currency, the relic device after the kill counts, the vendors between the stage counts
    // and the scene record, then the achievements, the armorer, the leaders and the winter record.
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "/SaveVXWeapons.dat", "/SaveVXEquippedWeapons.dat", "/SaveVX.dat", "/SaveUpgrades.dat",
                           "/SaveMobDmg.dat", "/SaveMob2Dmg.dat", "/SaveMob3NewDmg.dat", "/SaveMob4Dmg.dat",
                           "/SaveMob5Dmg.dat", "/SaveVXKillCount.dat", "/SaveDeviceLevel.dat",
                           "/SaveVXStageCount.dat", "/SaveVXUnlockedVendors.dat", "/SaveVXScene.dat",
                           "/SaveVXAcheivements.dat", "/SaveVXArmorer.dat", "/SaveVXLeader.dat",
                           "/SaveVXSeasonal.dat"}));
    // A load creates nothing: the data directory holds no save file until the first save.
    EXPECT_TRUE(writes.empty());
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_NE(e.path().extension(), ".dat") << e.path();

    writes.clear();
    world.notifyPause(true);
    EXPECT_EQ(writes, filesOf(savegame::saveSweep()));

    std::string dump = app::dumpState(world);
    auto dumped = app::dumpedManagers();
    for (const SweepStep& s : savegame::sweepTable()) {
        SCOPED_TRACE(std::string(s.owner));
        EXPECT_NE(std::find(dumped.begin(), dumped.end(), s.owner), dumped.end());
        EXPECT_NE(dump.find("\"" + std::string(s.owner) + "\": {"), std::string::npos) << "live in the town";
    }
    std::error_code ec; // the world's writer may still hold the folder
    std::filesystem::remove_all(dir, ec);
}

} // namespace
