// The load sweep at start and the save sweeps at pause and quit, over the owners that keep files.
#include "combat/road_fixture.h"

using roadtest::RoadFixture;

namespace {
// The order counts: the background test compares the sweep's writes with this list element by
// element, so a new owner goes in at the place where it is saved.
const char* const kOwnerFiles[] = {"/SaveVX.dat",        "/SaveMobDmg.dat",     "/SaveMob2Dmg.dat",
                                   "/SaveMob3NewDmg.dat", "/SaveMob4Dmg.dat",    "/SaveMob5Dmg.dat",
                                   "/SaveVXKillCount.dat", "/SaveVXStageCount.dat"};
}

TEST_F(RoadFixture, AFirstStartLogsEveryMissingFileAndKeepsTheScenesValues) {
    managerTuning.startGold = 40;
    open();
    // f + 1 drops the leading slash, because joining a rooted path to dir would replace dir
    // instead of extending it.
    for (const char* f : kOwnerFiles)
        EXPECT_TRUE(w().log().contains("Save file not found in " + (dir / (f + 1)).string())) << f;
    EXPECT_DOUBLE_EQ(managers.CM->currentGold, 40.0);
}

TEST_F(RoadFixture, BackgroundWritesEveryFileInOrderAndForegroundWritesNothing) {
    open();
    writes.clear();
    w().notifyPause(true);
    std::vector<std::string> mine;
    // Other owners may write in the same sweep; their files are passed over, so only the order
    // among these eight is fixed.
    for (const std::string& f : writes)
        if (std::find(std::begin(kOwnerFiles), std::end(kOwnerFiles), f) != std::end(kOwnerFiles)) mine.push_back(f);
    EXPECT_EQ(mine, std::vector<std::string>(std::begin(kOwnerFiles), std::end(kOwnerFiles)));
    writes.clear();
    w().notifyPause(false);
    EXPECT_TRUE(writes.empty());
}

TEST_F(RoadFixture, AnUnreadableFileLoadsAsNothingAndTheOthersStillLoad) {
    open();
    // The stage and the gold are kept in different files, so damage to one can be told from damage
    // to both.
    managers.SM->stageNum = 7;
    managers.CM->currentGold = 55;
    w().notifyQuit();
    std::vector<uint8_t> junk{1, 2, 3};
    // The junk goes in after the quit sweep, which would otherwise write a good file over it.
    ASSERT_TRUE(w().files().writeAtomic(file("/SaveVX.dat"), junk).ok);
    restart(false);
    EXPECT_DOUBLE_EQ(managers.CM->currentGold, 0.0);
    EXPECT_EQ(managers.SM->stageNum, 7);
    EXPECT_TRUE(std::filesystem::exists(file("/SaveVX.dat").string() + ".unreadable"));
}
