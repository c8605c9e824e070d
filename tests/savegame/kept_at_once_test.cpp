// What the player sees paid or spent is on the disk when it happens: a return to town, a chest, a
// wave skip, the event grants and every purchase write their files at once, so a game stopped right
// after (killed, a closed tab) keeps them without waiting for a sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../town/town_game.h"
#include "combat/mob2.h"
#include "combat/move_2d.h"
#include "combat/next_scene.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "savegame/save_load_manager.h"
#include "town/armorer_manager.h"
#include "town/buy_weapon_button.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"

namespace {

using towntest::TownGame;

// The bytes of each file as they stand on the disk now.
std::map<std::string, std::vector<uint8_t>> onDisk(TownGame& g, const std::vector<std::string>& files) {
    g.world.files().drainWrites();
    std::map<std::string, std::vector<uint8_t>> out;
    for (const std::string& f : files)
        out[f] =
            g.world.files().read(g.world.files().dataDir() / f.substr(1)).value_or(std::vector<uint8_t>{});
    return out;
}

struct Event {
    const char* name;
    bool onTheRoad;                        // starts from a run of the first stage, else in town
    std::function<void(TownGame&)> happen; // what the player does
    std::vector<std::string> files;        // what must be on the disk at once
    bool inOrder = false;                  // their first writes come in the order listed
};

void returnByMenu(TownGame& g) {
    g.the<KillCountManager>().killCount = 40;
    ASSERT_TRUE(g.press("OpenRTTMenu"));
    ASSERT_TRUE(g.run.press("ReturntoTown"));
    ASSERT_TRUE(g.until("InTown", 3));
}

const std::vector<Event>& events() {
    static const std::vector<Event> table = {
        {"return through the menu",
         true,
         returnByMenu,
         {"/SaveVX.dat", "/SaveVXKillCount.dat", "/SaveVXStageCount.dat", "/SaveVXLeader.dat",
          "/SaveVXScene.dat"},
         true},
        {"return forced by the dread bar",
         true,
         [](TownGame& g) {
             g.the<KillCountManager>().killCount = 25;
             g.the<SceneChange>().DreadReturntoTown();
             ASSERT_TRUE(g.until("InTown", 3));
         },
         {"/SaveVX.dat", "/SaveVXKillCount.dat", "/SaveVXStageCount.dat", "/SaveVXScene.dat"}},
        {"return from the gauntlet",
         true,
         [](TownGame& g) {
             g.the<KillCountManager>().killCount = 3;
             g.the<SceneChange>().DreadOpenBOMRewards();
             g.the<SceneChange>().BOMClose();
             ASSERT_TRUE(g.until("InTown", 3));
             // The scene record's cooldown runs on from here; it was written home and resting.
             g.world.files().drainWrites();
             auto record = savegame::stored<SceneChange>(g.world);
             ASSERT_TRUE(record);
             EXPECT_EQ(record->sceneName, "InTown");
             EXPECT_GT(record->BOMTimer, 0.0f);
         },
         {"/SaveVX.dat", "/SaveVXKillCount.dat", "/SaveVXStageCount.dat"}},
        {"a chest opens",
         true,
         [](TownGame& g) {
             // The boss's chest reaches the party's loot pick-up.
             Move2D& chest = g.world.create("Chest").add<Move2D>();
             chest.CM = &g.the<CurrencyManager>();
             engine::GameObject& pickUp = g.world.create("PickUp");
             pickUp.tag = "MobLoot";
             chest.onContactBegin(pickUp);
             ASSERT_GT(g.the<CurrencyManager>().wallet().currentGold, 0);
         },
         {"/SaveVX.dat"}},
        {"a wave skip",
         true,
         [](TownGame& g) {
             // DeepWoods skips without a prisoner freed; member 2 leads and always rolls a skip.
             g.world.loadScene("DeepWoods");
             ASSERT_TRUE(g.until("DeepWoods", 1));
             g.run.frames(2);
             g.the<Mob2>().waveSkipChance = 100;
             g.the<NextScene>().WaveSkipCalc();
             ASSERT_GT(g.the<CurrencyManager>().wallet().currentGold, 0);
         },
         {"/SaveVX.dat", "/SaveVXKillCount.dat"}},
        {"an advert's relics",
         false,
         [](TownGame& g) { g.the<CurrencyManager>().AdRelics(); },
         {"/SaveVXSeasonal.dat", "/SaveVX.dat"},
         true},
        {"the rating reward",
         false,
         [](TownGame& g) { g.the<CurrencyManager>().RatingRelics(); },
         {"/SaveVX.dat"}},
        {"an achievement collected",
         false,
         [](TownGame& g) {
             auto& am = g.the<AcheivementManager>();
             am.CollectAch(1, 1);
         },
         {"/SaveVXAcheivements.dat", "/SaveVX.dat"},
         true},
        {"a winter goal collected",
         false,
         [](TownGame& g) { g.the<CurrencyManager>().WTLEnemyReward(); },
         {"/SaveVX.dat", "/SaveVXSeasonal.dat"}},
        {"a weapon bought",
         false,
         [](TownGame& g) {
             g.the<CurrencyManager>().wallet().currentGold = 1e6;
             g.the<BuyWeaponButton>().BuyWeapon(1, 1);
         },
         {"/SaveVXWeapons.dat", "/SaveVX.dat"},
         true},
        {"an essence upgrade bought",
         false,
         [](TownGame& g) {
             g.the<CurrencyManager>().wallet().currentEssence = 1e6;
             g.the<MobUpgradeButton>().Upgrade(2);
         },
         {"/SaveMob2Dmg.dat", "/SaveUpgrades.dat", "/SaveVX.dat"},
         true},
        {"a device upgrade bought",
         false,
         [](TownGame& g) {
             g.the<CurrencyManager>().wallet().currentRelic = 1e6;
             g.the<RelicUpgrades>().UpgradeSlaying();
         },
         {"/SaveDeviceLevel.dat", "/SaveVX.dat"},
         true},
        {"an outfit bought",
         false,
         [](TownGame& g) {
             g.the<CurrencyManager>().wallet().currentRelic = 1e6;
             g.the<ArmorerManager>().BuyMobOutfit(3, 1);
         },
         {"/SaveVXArmorer.dat", "/SaveVX.dat"},
         true},
    };
    return table;
}

TEST(KeptAtOnce, EveryPaymentAndPurchaseIsOnTheDiskBeforeAnySweep) {
    for (const Event& e : events()) {
        SCOPED_TRACE(e.name);
        const auto dir = roadtest::freshDir(std::string("kept-") + std::to_string(&e - events().data()));
        TownGame g(dir);
        if (e.onTheRoad) g.play(2);
        g.run.frames(2);
        const size_t before = g.writes.size();
        e.happen(g);
        if (::testing::Test::HasFatalFailure()) return;
        // What is on the disk now is what the game holds: a sweep run now writes the same bytes.
        const auto written = onDisk(g, e.files);
        const size_t after = g.writes.size();
        g.the<SaveLoadManager>().SaveSweep();
        const auto swept = onDisk(g, e.files);
        for (const std::string& f : e.files)
            EXPECT_TRUE(written.at(f) == swept.at(f)) << f << " was not written when it happened";
        // The item is written before the balance it cost; a return's scene record comes last.
        if (e.inOrder) {
            std::vector<std::string> firsts;
            for (size_t i = before; i < after; ++i)
                if (std::find(e.files.begin(), e.files.end(), g.writes[i]) != e.files.end() &&
                    std::find(firsts.begin(), firsts.end(), g.writes[i]) == firsts.end())
                    firsts.push_back(g.writes[i]);
            EXPECT_EQ(firsts, e.files);
        }
        std::filesystem::remove_all(dir);
    }
}

} // namespace
