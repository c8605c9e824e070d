// With a leader chosen for the coming run, each service's button in town starts the run instead of
// opening its panel; without one it opens the panel.
#include "economy/leader_manager.h"
#include "meta/button_test.h"
#include "runs/scene_change.h"
#include "town/armorer_manager.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

namespace {
// A null reference counts as not open, so the first loop's EXPECT_TRUE also proves that each panel
// reference is set.
bool opened(const engine::Ref<engine::Animator>& a) {
    return a && a->state() == "Opened";
}
} // namespace

TEST_F(TownFixture, WithALeaderChosenEveryServiceButtonStartsTheRun) {
    struct Case {
        const char* button;
        const char* close;
        engine::Ref<engine::Animator> panel;
    };
    auto& menus = the<buttonTest>();
    const std::vector<Case> cases = {Case{"ChangeButton", "CloseButton", menus.upgradeBGSlide},
                                     Case{"RelicShopOpen", "RelicShopClose", menus.relicBGSlide},
                                     Case{"ArmorerOpen", "ArmorerClose", the<ArmorerManager>().armorer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(press(c.button));
        EXPECT_TRUE(opened(c.panel));
        ASSERT_TRUE(press(c.close));
        EXPECT_FALSE(opened(c.panel));
    }
    // The panels have just been shown to open without a leader, so the choice made here is what
    // changes the outcome below.
    the<LeaderManager>().MobSelection(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(press(c.button));
        EXPECT_FALSE(opened(c.panel));
        // The press has already let 0.3 s pass, so the transition must still be running after
        // that.
        EXPECT_TRUE(the<SceneChange>().transitionRunning()) << "the run starts";
        ASSERT_TRUE(run->runUntil([&] { return w().activeSceneName() == "OutoftheGates"; }, 3));
        run->frames(2);
        returnToTown();
        // Chosen again on each pass, so the next button is pressed with a leader set whatever the
        // trip did to the choice.
        the<LeaderManager>().MobSelection(2);
    }
}
