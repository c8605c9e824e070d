// A first game played by the game itself, then started again: the blacksmith freed on the road, a
// first weapon bought and worn in town. After the restart the rescue, the purchase and the worn tier
// are all in the state the game dumps, and the save files it wrote read back the same under .NET's
// own serializer (Mono).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "interop/mono.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

// Played headless from seed 5 over `dir`, writing its state to `dump` when one is named.
int runGame(const fs::path& dir, const fs::path& script, const fs::path& dump) {
    std::string args =
        "--headless --seed 5 --data-dir '" + dir.string() + "' --script '" + script.string() + "'";
    if (!dump.empty()) args += " --dump-state '" + dump.string() + "'";
    return support::runGame(args);
}

// The fields of one manager in the dump, as their JSON text.
std::map<std::string, std::string> managerFields(const std::string& dump, const std::string& manager) {
    std::map<std::string, std::string> out;
    size_t at = dump.find("\"" + manager + "\": {");
    if (at == std::string::npos) return out;
    size_t end = dump.find('}', at);
    std::istringstream lines(dump.substr(at, end - at));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        size_t q1 = line.find('"'), q2 = line.find('"', q1 + 1), colon = line.find(':', q2);
        if (q1 == std::string::npos || colon == std::string::npos) continue;
        std::string value = line.substr(colon + 2);
        if (!value.empty() && value.back() == ',') value.pop_back();
        out[line.substr(q1 + 1, q2 - q1 - 1)] = value;
    }
    return out;
}

TEST(FirstWeapon, TheRescueThePurchaseAndTheWornTierOutliveARestartInTheDumpAndForMono) {
    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto peer = interop::compileCs("RelicRoad.cs");
    ASSERT_TRUE(peer);
    support::ScratchDir scratch{"first-weapon"};
    const std::filesystem::path dir = scratch.path;
    fs::path first = fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "blacksmith_first_weapon.txt";
    ASSERT_EQ(runGame(dir, first, {}), 0);

    // Started again: the town as it was left, the shop's sword menu open.
    fs::path again = dir / "again.txt";
    std::ofstream(again) << "18 press ShopOpen\n18.5 press SwordMenu\n19 quit\n";
    ASSERT_EQ(runGame(dir, again, dir / "dump.json"), 0);
    std::string dump = support::slurp(dir / "dump.json");
    auto rm = managerFields(dump, "RescueManager");
    EXPECT_EQ(rm["prisoner1Rescued"], "true");
    auto wpm = managerFields(dump, "WeaponPurchaseManager");
    EXPECT_EQ(wpm["Sword1"], "true");
    EXPECT_EQ(wpm["weaponScore"], "1");
    auto we = managerFields(dump, "WeaponEquip");
    EXPECT_EQ(we["Sword1Equipped"], "true");
    auto mob = managerFields(dump, "Mob");
    EXPECT_EQ(mob["weap1Eq"], "true");
    EXPECT_EQ(mob["weaponDmg"], "2");
    EXPECT_NE(dump.find("{\"path\": \"Managers/Interface/WeaponShop/SwordMenu/Sword1/Owned/Equipped/Label\", "
                        "\"text\": \"Equipped\", \"shown\": true}"),
              std::string::npos);

    // Mono reads the files the game wrote.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"SaveVXVendors.dat", {"prisonerSaved=1"}},
        {"SaveVXUnlockedVendors.dat", {"prisoner1Rescued=1"}},
        {"SaveVXWeapons.dat", {"Sword1=1", "Sword2=0", "weaponScore=1"}},
        {"SaveVXEquippedWeapons.dat", {"Sword1Equipped=1", "Sword2Equipped=0"}},
        {"SaveMobDmg.dat", {"weap1Eq=1", "weaponDmg=40000000"}}, // 2.0f
    };
    std::string input;
    for (const auto& [file, fields] : expected)
        input += (dir / file).string() + "\n";
    interop::RunResult r = interop::runMono(*peer, {"read"}, input);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    for (const auto& [file, fields] : expected) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << file;
        line += '\t';
        for (const std::string& f : fields)
            EXPECT_NE(line.find("\t" + f + "\t"), std::string::npos) << file << ": " << f;
    }
    fs::remove_all(dir);
}

} // namespace
