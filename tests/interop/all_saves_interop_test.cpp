// A whole run of the road (tests/replays/first_run_to_the_end.txt) frees the four prisoners;
// when the game quits, its data directory holds all 22 save files, `save check` finds every one ok,
// and .NET's own serializer under Mono reads each back to the values the game reads from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "interop/mono.h"
#include "interop/peer_reading.h"
#include "persistence/save_records.h"
#include "support/game_process.h"

namespace fs = std::filesystem;
using interop::peerText;
using support::slurp;

TEST(AllSaves, AFirstRunWithThePrisonersFreedLeavesAllTwentyTwoFilesAndMonoReadsEveryOne) {
    support::ScratchDir scratch{"all-saves"};
    const std::filesystem::path dir = scratch.path;
    const fs::path script = fs::path(RELIC_SOURCE_DIR) / "tests" / "replays" / "first_run_to_the_end.txt";
    // The recording arms the party from the developer panel.
    ASSERT_EQ(support::runGameOutput("--headless --developer --seed 5 --data-dir '" + dir.string() +
                                     "' --script '" + script.string() + "'")
                  .first,
              0);

    auto [code, report] = support::runGameOutput("save check '" + dir.string() + "'");
    EXPECT_EQ(code, 0) << report;
    const auto files = persistence::saveFiles();
    ASSERT_FALSE(files.empty());
    for (const persistence::SaveFileInfo& f : files)
        EXPECT_NE(report.find(std::string(f.fileName) + ": ok"), std::string::npos) << report;

    ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed; ./check installs them";
    auto peer = interop::compileCs("RelicRoad.cs");
    ASSERT_TRUE(peer);
    std::string input;
    for (const persistence::SaveFileInfo& f : files)
        input += dir.string() + std::string(f.fileName) + "\n";
    interop::RunResult r = interop::runMono(*peer, {"read"}, input);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    for (const persistence::SaveFileInfo& f : files) {
        SCOPED_TRACE(std::string(f.fileName));
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        auto [className, mono] = interop::parsePeerLine(line);
        EXPECT_EQ(className, f.layout.className());
        std::vector<persistence::FieldValue> ours;
        const std::string bytes = slurp(dir.string() + std::string(f.fileName));
        ASSERT_TRUE(f.decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, ours).ok());
        const auto& members = f.layout.members();
        ASSERT_EQ(ours.size(), members.size());
        ASSERT_EQ(mono.size(), members.size());
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(mono[members[i].name], peerText(ours[i])) << members[i].name;
    }
    fs::remove_all(dir);
}
