// A fresh game played by its recording (tests/replays/upgrades_device_and_outfit.txt) buys an essence
// upgrade, a level of the relic device and an outfit; started again over the same data directory it
// still has all three, and .NET's serializer under Mono reads the three files the game wrote back to
// what the game reads from them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/disk_files.h"
#include "interop/mono.h"
#include "interop/peer_reading.h"
#include "persistence/save_records.h"
#include "persistence/save_store.h"
#include "support/game_process.h"

namespace fs = std::filesystem;
using interop::peerText;
using support::dumped;
using support::slurp;

namespace {

// Played headless from seed 5, its output thrown away.
int game(const std::string& args) {
    return support::runGame("--headless --seed 5 " + args);
}

// Mono's reading of the game's files in `dir`, class by class and member by member, each checked
// against what the game itself reads from the same file.
std::map<std::string, std::map<std::string, std::string>> monoReads(const fs::path& dir,
                                                                    const std::vector<std::string>& files) {
    std::map<std::string, std::map<std::string, std::string>> mono;
    auto peer = interop::compileCs("RelicRoad.cs");
    EXPECT_TRUE(peer);
    if (!peer) return mono;
    std::string input;
    for (const auto& f : files)
        input += (dir / f).string() + "\n";
    interop::RunResult r = interop::runMono(*peer, {"read"}, input);
    EXPECT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    for (const auto& f : files) {
        std::string line;
        if (!std::getline(lines, line)) {
            ADD_FAILURE() << f;
            break;
        }
        auto [className, peerMembers] = interop::parsePeerLine(line);
        const persistence::SaveFileInfo* info = persistence::findSaveFileByClass(className);
        if (!info) {
            ADD_FAILURE() << f << ": " << line.substr(0, 80);
            continue;
        }
        EXPECT_EQ("/" + f, info->fileName);
        for (const auto& [name, value] : peerMembers)
            mono[className][name] = value;
        std::vector<persistence::FieldValue> ours;
        auto bytes = slurp(dir / f);
        if (!info->decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, ours).ok()) {
            ADD_FAILURE() << f;
            continue;
        }
        const auto& members = info->layout.members();
        EXPECT_EQ(ours.size(), members.size());
        for (size_t i = 0; i < members.size() && i < ours.size(); ++i) {
            if (members[i].type == persistence::FieldType::String) continue; // the scene's name, below
            EXPECT_EQ(mono[className][members[i].name], peerText(ours[i])) << f << " " << members[i].name;
        }
    }
    return mono;
}

std::string singleBits(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<uint32_t>(v));
    return buf;
}

} // namespace

TEST(PlayedSaves, UpgradeDeviceLevelAndOutfitSurviveARestartAndMonoReadsTheirFiles) {
    support::ScratchDir scratch{"played-saves"};
    const std::filesystem::path dir = scratch.path;
    const fs::path script =
        fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "upgrades_device_and_outfit.txt";
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --script '" + script.string() + "'"), 0);
    // Started again: through the splash screens into the town, then the state.
    ASSERT_EQ(support::restartIntoTown(dir), 0);
    const std::string dump = slurp(dir / "dump.json");
    EXPECT_EQ(dumped(dump, "MobUpgradeButton", "upgradeScore"), "2");
    EXPECT_EQ(dumped(dump, "RelicUpgrades", "slayingUpgradeLevel"), "1");
    EXPECT_EQ(dumped(dump, "RelicUpgrades", "slayingUpgradeValue"), "100");
    EXPECT_EQ(dumped(dump, "ArmorerManager", "mob2Outfit1Owned"), "true");
    EXPECT_EQ(dumped(dump, "Mob2", "outfit1Equipped"), "true");
    EXPECT_EQ(dumped(dump, "DamageManager", "critChance"), "1") << "precision 0 gives the chance 1";
    EXPECT_EQ(dumped(dump, "AutoAttack", "attackToggle"), "false") << "no stamina: no automatic strike";

    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto mono = monoReads(dir, {"SaveUpgrades.dat", "SaveDeviceLevel.dat", "SaveVXArmorer.dat"});
    EXPECT_EQ(mono["SaveUpgrades"]["upgradeScore"], "2");
    EXPECT_EQ(mono["SaveAncientDeviceLevels"]["slayingLevel"], "1");
    EXPECT_EQ(mono["SaveAncientDeviceLevels"]["hasteLevel"], "0");
    EXPECT_EQ(mono["SaveArmorer"]["mob2Outfit1Owned"], "1");
    EXPECT_EQ(mono["SaveArmorer"]["mob3Outfit1Owned"], "0");
    fs::remove_all(dir);
}

// The gauntlet's recording and then the winter run's, on one data directory: the scene record keeps
// the bosses of the bridge and its cooldown, the winter record the enemies of the snowfield and every
// boss; started again the game has them, and Mono reads both files as the game does.
TEST(PlayedSaves, TheGauntletsCooldownAndTheWinterCountsSurviveARestartAndMonoReadsTheirFiles) {
    support::ScratchDir scratch{"played-events"};
    const std::filesystem::path dir = scratch.path;
    const fs::path replays = fs::path(RELIC_SOURCE_DIR) / "tests" / "replays";
    for (const char* script : {"gauntlet_and_its_cooldown.txt", "winter_run_counts.txt"})
        ASSERT_EQ(game("--data-dir '" + dir.string() + "' --script '" + (replays / script).string() + "'"), 0)
            << script;
    ASSERT_EQ(support::restartIntoTown(dir), 0);
    const std::string dump = slurp(dir / "dump.json");
    const std::string bosses = dumped(dump, "SceneChange", "BOMScore");
    EXPECT_NE(bosses, "0");
    EXPECT_EQ(dumped(dump, "SceneChange", "BOMPlay"), "false") << "still resting";
    EXPECT_EQ(dumped(dump, "SeasonalManager", "bossCount"), std::to_string(std::stoi(bosses) + 1));
    const std::string enemies = dumped(dump, "SeasonalManager", "enemyCount");
    EXPECT_GT(std::stoi(enemies), 20);

    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto mono = monoReads(dir, {"SaveVXScene.dat", "SaveVXSeasonal.dat"});
    EXPECT_EQ(mono["SaveScene"]["BOMScore"], bosses);
    EXPECT_EQ(mono["SaveScene"]["sceneName"], "s496e546f776e") << "\"InTown\" as UTF-8";
    EXPECT_EQ(mono["SaveScene"]["RTTScore"], "2") << "the way home after freeing the blacksmith, and the winter run's";
    EXPECT_EQ(mono["SaveSeasonal"]["enemyCount"], enemies);
    EXPECT_EQ(mono["SaveSeasonal"]["bossCount"], std::to_string(std::stoi(bosses) + 1));
    EXPECT_EQ(mono["SaveSeasonal"]["enemyRewardCollected"], "0");
    // The cooldown as the quit sweep left it: fifteen minutes less the time played since the bridge.
    engine::DiskFiles files(dir, false);
    engine::Log log;
    auto scene = persistence::loadRecord<SaveScene>(files, log);
    ASSERT_TRUE(scene);
    EXPECT_GT(scene->BOMTimer, 600.0f);
    EXPECT_LT(scene->BOMTimer, 900.0f);
    EXPECT_EQ(mono["SaveScene"]["BOMTimer"], singleBits(scene->BOMTimer));
    fs::remove_all(dir);
}
