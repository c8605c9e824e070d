// The town's panels stack: an open panel lies over everything under it, its backdrop takes the taps
// that miss it, its sub-pages open above it, and closing it gives the screen back. Played with taps
// where a player's finger would land.
#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "meta/game_stats_manager.h"
#include "economy/leader_manager.h"
#include "engine/headless.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/panel_stack.h"
#include "scenes/screen_layout.h"
#include "scenes/ui_kit.h"

namespace {

using engine::Vec2;

// Canvas points of the town's buttons.
constexpr Vec2 kStats = scenes::layout::kStatsButton.pos, kPlay = scenes::layout::kPlayButton.pos,
               kPortal = scenes::layout::kPortalButton.pos;

struct PanelStackTest : enginetest::WorldFixture {
    engine::HeadlessRunner game{world, 1.0f / 60.0f};
    PanelStackTest() {
        scenes::registerGameScenes(world);
        world.loadScene("InTown");
        game.run(0.5);
    }
    template <class T> T& the() { return *world.findObjectOfType<T>(); }
    scenes::ui::PanelStack& stack() { return the<scenes::ui::PanelStack>(); }
    // A tap, then time for what it opens or closes to settle.
    void tap(Vec2 at) {
        game.tap(at);
        game.run(0.5);
    }
    bool opened(const engine::Ref<engine::Animator>& a) {
        return a && a->state() == scenes::ui::kOpenedState;
    }
    bool leaderPanelOpen() { return opened(the<SceneChange>().anim[SceneChange::leaderSelection]); }
};

TEST_F(PanelStackTest, ATapOnAnOpenPanelsBackdropPressesNothingUnderIt) {
    tap(kPlay);
    ASSERT_TRUE(leaderPanelOpen());
    EXPECT_EQ(stack().top(), world.findByPath("Managers/Interface/LeaderSelection"));
    // The town's row lies under the leader panel's backdrop.
    tap(kStats);
    tap(kPortal);
    EXPECT_FALSE(the<GameStatsManager>().BGOpened);
    EXPECT_FALSE(opened(the<WaveStartManager>().waveBGAnim));
    EXPECT_TRUE(leaderPanelOpen());
    EXPECT_EQ(stack().open().size(), 1u);
}

TEST_F(PanelStackTest, AMembersInfoPageOpensAboveThePanelAndItsBackClosesIt) {
    tap(kPlay);
    tap({110, 560}); // member 3's "?"
    LeaderManager& lm = the<LeaderManager>();
    ASSERT_TRUE(lm.mobInfo[2]->activeSelf());
    EXPECT_EQ(stack().top(), lm.mobInfo[2].get());
    // The later cards' buttons and the panel's own Close lie under the page.
    tap({600, 820}); // member 5's "Lead"
    tap({480, 940}); // the panel's Close
    EXPECT_FALSE(lm.leads(5));
    EXPECT_TRUE(leaderPanelOpen());
    const engine::Rect back = engine::canvasRect(*lm.mobInfo[2]->find("Close"));
    tap({back.x + back.w / 2, back.y + back.h / 2}); // the page's Back
    EXPECT_FALSE(lm.mobInfo[2]->activeSelf());
    EXPECT_EQ(stack().top(), world.findByPath("Managers/Interface/LeaderSelection"));
    // Back on the panel, its buttons answer again.
    tap({600, 820});
    EXPECT_TRUE(lm.leads(5));
}

TEST_F(PanelStackTest, TheStatisticsPanelLiesOverTheTownsRowAndItsCloseClosesIt) {
    tap(kStats);
    GameStatsManager& gsm = the<GameStatsManager>();
    ASSERT_TRUE(gsm.BGOpened);
    // Where the panel's Close overlaps the town's Play button, the Close is the one pressed.
    tap({360, 1105});
    EXPECT_FALSE(gsm.BGOpened);
    EXPECT_FALSE(opened(gsm.BGAnim));
    EXPECT_FALSE(leaderPanelOpen());
    EXPECT_TRUE(stack().open().empty());
    // With everything closed the row is the town's again.
    tap(kPlay);
    EXPECT_TRUE(leaderPanelOpen());
}

} // namespace
