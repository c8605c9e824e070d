// The load sweep at start and the save sweeps at pause and quit, over the owners that keep files.
#include "support/road_fixture.h"

using roadtest::RoadFixture;

namespace {
// The files of the owners the sweeps go over, in the order both sweeps take them (the road's scene
// has the relic device, the achievements and the armorer but no essence upgrades or winter event).
const std::vector<std::string> kOwnerFiles = {
    "/SaveVX.dat",          "/SaveMobDmg.dat",       "/SaveMob2Dmg.dat",     "/SaveMob3NewDmg.dat",
    "/SaveMob4Dmg.dat",     "/SaveMob5Dmg.dat",      "/SaveVXKillCount.dat", "/SaveDeviceLevel.dat",
    "/SaveVXStageCount.dat", "/SaveVXScene.dat",     "/SaveVXAcheivements.dat", "/SaveVXArmorer.dat",
    "/SaveVXLeader.dat"};
// The log puts the file's path straight after this prefix, so cutting the prefix off an entry
// leaves a string that can be compared with the expected path.
const std::string kNotFound = "Save file not found in ";
} // namespace

TEST_F(RoadFixture, AFirstStartLogsEveryMissingFileInOrderAndKeepsTheScenesValues) {
    // Set before the scene opens, so the 40 is the scene's own starting gold; finding it unchanged
    // after the load shows that a missing file overwrites nothing.
    managerTuning.startGold = 40;
    open();
    std::vector<std::string> missing;
    for (const engine::LogEntry& e : w().log().entries())
        if (e.level == engine::LogLevel::Error && e.text.starts_with(kNotFound))
            missing.push_back(e.text.substr(kNotFound.size()));
    std::vector<std::string> expected;
    for (const std::string& f : kOwnerFiles)
        expected.push_back(file(f).string());
    // Comparing whole vectors pins the order as well as the set: a file reported twice, skipped or
    // out of turn fails here.
    EXPECT_EQ(missing, expected);
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentGold, 40.0);
    EXPECT_TRUE(writes.empty()) << "a load creates no file";
}

// The write log is emptied before each notification, so each check sees only what that one pause
// or resume wrote.
TEST_F(RoadFixture, BackgroundWritesEveryFileInOrderAndForegroundWritesNothing) {
    open();
    writes.clear();
    w().notifyPause(true);
    EXPECT_EQ(writes, kOwnerFiles);
    writes.clear();
    w().notifyPause(false);
    EXPECT_TRUE(writes.empty());
}

TEST_F(RoadFixture, AnUnreadableFileLoadsAsNothingAndTheOthersStillLoad) {
    open();
    managers.SM->stageNum = 7;
    managers.CM->wallet().currentGold = 55;
    // The quit sweep puts stage 7 and 55 gold on the disk; the junk has to come after it, or the
    // sweep would replace the junk with a good record.
    w().notifyQuit();
    std::vector<uint8_t> junk{1, 2, 3};
    ASSERT_TRUE(w().files().writeAtomic(file("/SaveVX.dat"), junk).ok);
    restart(false);
    // The 55 went with the overwritten file, while stage 7 comes back from its own file: one bad
    // record does not stop the rest of the load sweep.
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentGold, 0.0);
    EXPECT_EQ(managers.SM->stageNum, 7);
    // The rejected file is kept under its full name with a suffix, here "/SaveVX.dat.unreadable".
    EXPECT_TRUE(std::filesystem::exists(file("/SaveVX.dat").string() + ".unreadable"));
}

// Nearly every number set here is different, so two fields swapped on the way to the disk would
// show up as wrong values. The fractions 1.5 and 2.25 are exact in binary, which lets the checks
// use plain equality.
TEST_F(RoadFixture, EachOwnersFileCarriesExactlyItsOwnersFields) {
    open();
    CurrencyManager& cm = *managers.CM;
    cm.wallet().currentEssence = 1.5;
    cm.wallet().currentGold = 2.25;
    cm.wallet().currentRelic = 3;
    cm.wallet().relicGoblinScore = 4;
    cm.wallet().goldScore = 5;
    cm.wallet().relicScore = 6;
    cm.wallet().essScore = 7;
    // The Facebook flag between these two is left alone and must read back false, which catches
    // flags that are mixed up or all set together.
    cm.wallet().ratingRewardCollected = true;
    cm.wallet().instagramRewardCollected = true;
    KillCountManager& k = *managers.KCM;
    k.killCount = 8;
    k.tally().killCountScore = 9;
    k.tally().tapScore = 10;
    k.ach1Earned = {true, false, true, false, false, false, true};
    managers.SM->stageNum = 11;
    managers.SM->highestStage = 12;
    Mob& mob = *party.mob;
    mob.mobDmg = 13;
    mob.weaponDmg = 14;
    mob.totalDmg = 27;
    mob.outfitEquipped = {false, true, false, true};
    mob.playthroughCompleted = true;
    // Clearing first leaves slot 16 as the only one set, so a shifted or shortened array would not
    // match.
    mob.weapEq = {};
    mob.weapEq[16] = true;
    // Both values differ from the first member's 27 and its outfits, so one member's data landing
    // in the other's file would be noticed.
    party.mob5->totalDmg = 42;
    party.mob5->outfitEquipped = {false, false, true, false};
    // The pause sweep writes the values out; everything below is read back from the files and
    // compared with the live objects.
    w().notifyPause(true);

    auto& files = w().files();
    auto& log = w().log();
    auto money = persistence::loadRecord<SaveData>(files, log);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->currentEssence, 1.5);
    EXPECT_EQ(money->currentGold, 2.25);
    EXPECT_EQ(money->currentRelic, 3.0);
    EXPECT_EQ(
        std::vector<int32_t>({money->relicGoblinScore, money->goldScore, money->relicScore, money->essScore}),
        std::vector<int32_t>({4, 5, 6, 7}));
    EXPECT_TRUE(money->ratingRewardCollected);
    EXPECT_FALSE(money->facebookRewardCollected);
    EXPECT_TRUE(money->instagramRewardCollected);

    auto kills = persistence::loadRecord<SaveKillCount>(files, log);
    ASSERT_TRUE(kills);
    EXPECT_EQ(std::vector<int32_t>({kills->killCount, kills->killCountScore, kills->tapScore}),
              std::vector<int32_t>({8, 9, 10}));
    // The length comes from the live array, so the record's array must be at least that long, and
    // entries beyond it are not compared.
    EXPECT_TRUE(std::equal(k.ach1Earned.begin(), k.ach1Earned.end(), kills->ach1Earned));

    auto stages = persistence::loadRecord<SaveStageCounts>(files, log);
    ASSERT_TRUE(stages);
    EXPECT_EQ(stages->stageNum, 11);
    EXPECT_EQ(stages->highestStage, 12);

    auto m1 = persistence::loadRecord<SaveMobDmg>(files, log);
    ASSERT_TRUE(m1);
    EXPECT_EQ(std::vector<float>({m1->mobDmg, m1->weaponDmg, m1->totalDmg}),
              std::vector<float>({13, 14, 27}));
    EXPECT_TRUE(std::equal(mob.outfitEquipped.begin(), mob.outfitEquipped.end(), m1->outfitEquipped));
    EXPECT_TRUE(m1->playthroughCompleted);
    EXPECT_TRUE(std::equal(mob.weapEq.begin(), mob.weapEq.end(), m1->weapEq));

    // Member 5's file spells its total differently; it still carries the member's total.
    auto m5 = persistence::loadRecord<SaveMob5Dmg>(files, log);
    ASSERT_TRUE(m5);
    EXPECT_EQ(m5->totalDMG, 42.0f);
    EXPECT_TRUE(m5->outfitEquipped[2]);
}
