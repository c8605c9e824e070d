// A fresh game played by its recording (tests/replays/upgrades_device_and_outfit.txt) buys an essence
// upgrade, a level of the relic device and an outfit; started again over the same data directory it
// still has all three, and .NET's serializer under Mono reads the three files the game wrote back to
// what the game reads from them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "interop/mono.h"
#include "persistence/save_records.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int game(const std::string& args) {
    std::string cmd = "'" + std::string(RELIC_BINARY) + "' --headless --seed 5 " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The value of one field of one manager in a state dump, as its JSON text.
std::string dumped(const std::string& dump, const std::string& manager, const std::string& field) {
    size_t at = dump.find("\"" + manager + "\": {");
    if (at == std::string::npos) return "(no " + manager + ")";
    size_t end = dump.find('}', at);
    size_t f = dump.find("\"" + field + "\": ", at);
    if (f == std::string::npos || f > end) return "(no " + field + ")";
    f += field.size() + 4;
    return dump.substr(f, dump.find_first_of(",\n", f) - f);
}

// The text the Mono peer prints for a value we decoded.
std::string peerText(const persistence::FieldValue& v) {
    using persistence::FieldType;
    char buf[32];
    switch (persistence::fieldTypeOf(v)) {
    case FieldType::Bool:
        return std::get<bool>(v) ? "1" : "0";
    case FieldType::Int32:
        return std::to_string(std::get<int32_t>(v));
    case FieldType::Single:
        std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<uint32_t>(std::get<float>(v)));
        return buf;
    case FieldType::Double:
        std::snprintf(buf, sizeof buf, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(std::get<double>(v))));
        return buf;
    case FieldType::String:
        return {};
    }
    return {};
}

} // namespace

TEST(PlayedSaves, UpgradeDeviceLevelAndOutfitSurviveARestartAndMonoReadsTheirFiles) {
    const fs::path dir = fs::temp_directory_path() / ("relic-played-saves-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script =
        fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "upgrades_device_and_outfit.txt";
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --script '" + script.string() + "'"), 0);
    // Started again: through the splash screens into the town, then the state.
    ASSERT_EQ(game("--data-dir '" + dir.string() + "' --seconds 17 --dump-state '" +
                   (dir / "dump.json").string() + "'"),
              0);
    const std::string dump = slurp(dir / "dump.json");
    EXPECT_EQ(dumped(dump, "MobUpgradeButton", "upgradeScore"), "2");
    EXPECT_EQ(dumped(dump, "RelicUpgrades", "slayingUpgradeLevel"), "1");
    EXPECT_EQ(dumped(dump, "RelicUpgrades", "slayingUpgradeValue"), "100");
    EXPECT_EQ(dumped(dump, "ArmorerManager", "mob2Outfit1Owned"), "true");
    EXPECT_EQ(dumped(dump, "Mob2", "outfit1Equipped"), "true");
    EXPECT_EQ(dumped(dump, "DamageManager", "critChance"), "1") << "precision 0 gives the chance 1";
    EXPECT_EQ(dumped(dump, "AutoAttack", "attackToggle"), "false") << "no stamina: no automatic strike";

    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto peer = interop::compileCs("RelicRoad.cs");
    ASSERT_TRUE(peer);
    const std::vector<std::string> files = {"SaveUpgrades.dat", "SaveDeviceLevel.dat", "SaveVXArmorer.dat"};
    std::string input;
    for (const auto& f : files)
        input += (dir / f).string() + "\n";
    interop::RunResult r = interop::runMono(*peer, {"read"}, input);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    std::map<std::string, std::map<std::string, std::string>> mono;
    for (const auto& f : files) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << f;
        std::istringstream parts(line);
        std::string className, field;
        std::getline(parts, className, '\t');
        const persistence::SaveFileInfo* info = persistence::findSaveFileByClass(className);
        ASSERT_NE(info, nullptr) << f << ": " << line.substr(0, 80);
        EXPECT_EQ("/" + f, info->fileName);
        while (std::getline(parts, field, '\t')) {
            size_t eq = field.find('=');
            mono[className][field.substr(0, eq)] = field.substr(eq + 1);
        }
        // Every member as the game reads it.
        std::vector<persistence::FieldValue> ours;
        auto bytes = slurp(dir / f);
        ASSERT_TRUE(info->decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, ours).ok())
            << f;
        const auto& members = info->layout.members();
        ASSERT_EQ(ours.size(), members.size());
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(mono[className][members[i].name], peerText(ours[i])) << f << " " << members[i].name;
    }
    EXPECT_EQ(mono["SaveUpgrades"]["upgradeScore"], "2");
    EXPECT_EQ(mono["SaveAncientDeviceLevels"]["slayingLevel"], "1");
    EXPECT_EQ(mono["SaveAncientDeviceLevels"]["hasteLevel"], "0");
    EXPECT_EQ(mono["SaveArmorer"]["mob2Outfit1Owned"], "1");
    EXPECT_EQ(mono["SaveArmorer"]["mob3Outfit1Owned"], "0");
    fs::remove_all(dir);
}
