// The town's sliding panels: with a leader chosen the weapon shop's button starts the run and fires
// no "open"; with the winter run pending instead, it starts the winter run; with neither it opens the
// shop with the blacksmith's sound.
#include "economy/leader_manager.h"
#include "meta/button_test.h"
#include "runs/scene_change.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

TEST_F(TownFixture, TheWeaponShopsButtonStartsTheRunThatIsWaiting) {
    struct Case {
        const char* waiting;
        bool leader, winter;
        const char* scene; // where the press leads, or none: the shop opens
    };
    const Case cases[] = {{"nothing", false, false, nullptr},
                          {"a leader", true, false, "OutoftheGates"},
                          {"the winter run", false, true, "WinterTerrorland"},
                          {"both: the leader's run first", true, true, "OutoftheGates"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        auto& menus = the<buttonTest>();
        if (c.leader) the<LeaderManager>().MobSelection(3);
        the<SceneChange>().WTLPlay = c.winter;
        const size_t opens = menus.shopBGSlide->triggerCount("open");
        const size_t bells = w().audio().played("blacksmithSFX");
        menus.ShopOpen();
        run->run(0.3);
        EXPECT_EQ(menus.shopBGSlide->triggerCount("open") - opens, c.scene ? 0u : 1u);
        EXPECT_EQ(w().audio().played("blacksmithSFX") - bells, c.scene ? 0u : 1u);
        if (!c.scene) {
            menus.ShopClose();
            continue;
        }
        ASSERT_TRUE(run->runUntil([&] { return w().activeSceneName() == c.scene; }, 3));
        run->frames(2);
        the<SceneChange>().WTLPlay = false;
        returnToTown();
    }
}
