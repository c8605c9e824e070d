// The peers the managers need in every scene the game builds: the real town and road wire them all,
// and managers built without the town's services name each one missing in the log.
#include <string>

#include "engine/headless.h"
#include "scenes/prefabs/road_prefabs.h"
#include "support/temp_dir.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

namespace {

size_t notWired(const engine::Log& log) {
    size_t n = 0;
    for (const engine::LogEntry& e : log.entries())
        n += e.level == engine::LogLevel::Error && e.text.find("is not wired") != std::string::npos;
    return n;
}

} // namespace

TEST_F(TownFixture, TheGamesScenesWireEveryPeerTheManagersNeed) {
    play(1);
    returnToTown();
    EXPECT_EQ(notWired(w().log()), 0u);
}

TEST(Wiring, ManagersWithoutTheTownsServicesNameWhatIsMissing) {
    support::ScratchDir scratch{"wiring"};
    engine::World w(engine::Platform::headless(scratch.path));
    prefabs::buildManagers(w);
    engine::HeadlessRunner(w).frames(1);
    for (const char* missing : {"CurrencyManager: LM is not wired", "CurrencyManager: armorer is not wired",
                                "DamageManager: AM is not wired", "KillCountManager: relicUpgrades is not wired",
                                "GameStatsManager: WPM is not wired"})
        EXPECT_TRUE(w.log().contains(missing)) << missing;
    EXPECT_FALSE(w.log().contains("CurrencyManager: killCount is not wired")) << "built with the managers";
}
