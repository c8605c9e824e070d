// What the town shows a player: the leader's crown only while a leader is chosen, a title on every
// panel, and the splash screens before it (the line that fills, the tune from the first second).
#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "economy/leader_manager.h"
#include "engine/headless.h"
#include "runs/splash_screens.h"
#include "scenes/game_scenes.h"
#include "scenes/panel_stack.h"

namespace {

struct TownLook : enginetest::WorldFixture {
    engine::HeadlessRunner game{world, 1.0f / 60.0f};
    TownLook() { scenes::registerGameScenes(world); }
    void town() {
        world.loadScene("InTown");
        game.run(0.5);
    }
    bool press(const std::string& handler) {
        bool ok = game.press(handler);
        game.run(0.5);
        return ok;
    }
    // Whether the crown by member N's card can be seen.
    bool crownShown(int n) {
        engine::GameObject* crown = world.findByPath("Managers/HUD/LeaderCrowns/LeaderCrown" + std::to_string(n));
        EXPECT_NE(crown, nullptr);
        return crown && crown->activeInHierarchy() && crown->displayAlpha() > 0.5f;
    }
};

TEST_F(TownLook, TheCrownShowsTheLeaderOnlyWhileOneIsChosen) {
    town();
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(crownShown(n));
    ASSERT_TRUE(press("OpenLeaderSelection"));
    ASSERT_TRUE(press("Mob3Selection"));
    EXPECT_TRUE(crownShown(3));
    ASSERT_TRUE(press("Mob1Selection"));
    EXPECT_TRUE(crownShown(1));
    EXPECT_FALSE(crownShown(3));
    ASSERT_TRUE(game.press("PlayGame"));
    ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "OutoftheGates"; }, 5.0));
    game.run(1.0);
    EXPECT_TRUE(crownShown(1)) << "the leader leads the whole run";
    ASSERT_TRUE(press("OpenRTTMenu"));
    ASSERT_TRUE(game.press("ReturntoTown"));
    ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "InTown"; }, 5.0));
    game.run(1.0);
    const LeaderManager* lm = world.findObjectOfType<LeaderManager>();
    ASSERT_NE(lm, nullptr);
    EXPECT_FALSE(lm->anyLeader());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(crownShown(n)) << "back in town no one leads, crown " << n;
    // The game's own marker stays where it was; the next choice shows its crown again.
    ASSERT_TRUE(press("OpenLeaderSelection"));
    ASSERT_TRUE(press("Mob2Selection"));
    EXPECT_TRUE(crownShown(2));
}

TEST_F(TownLook, EveryPanelAndPageHasATitle) {
    town();
    const auto* stack = world.findObjectOfType<scenes::ui::PanelStack>();
    ASSERT_NE(stack, nullptr);
    std::vector<engine::GameObject*> panels = stack->all();
    EXPECT_GE(panels.size(), 11u) << "statistics, leader and its five pages, return menu, end of the road, portal, settings";
    for (engine::GameObject* p : panels) {
        engine::GameObject* title = p->find("Title");
        ASSERT_NE(title, nullptr) << p->path();
        const auto* text = title->get<engine::Text>();
        ASSERT_NE(text, nullptr) << p->path();
        EXPECT_FALSE(text->text.empty()) << p->path();
        EXPECT_GE(text->fontSize, 36.0f) << p->path();
        // It stands across the top of its panel.
        EXPECT_LT(engine::canvasRect(*title).y, engine::canvasRect(*p).y + 100.0f) << p->path();
    }
}

TEST_F(TownLook, TheSplashScreensPlayTheTownsTuneAtOnceAndFillTheirLineOverTheWait) {
    world.loadScene(scenes::kStartScene);
    game.run(1.0);
    EXPECT_EQ(world.audio().played("gameMusic"), 1u) << "the tune starts in the first second";
    auto fill = [&] {
        const auto* p = world.findObjectOfType<SplashProgress>();
        return p ? p->progress() : -1.0f;
    };
    std::vector<float> seen;
    for (double at : {3.0, 5.4, 5.7, 8.0, 14.0, 16.3}) {
        game.run(at - world.time());
        seen.push_back(fill());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << i;
    EXPECT_NEAR(seen[1], 5.4f / 16.5f, 0.01f);
    EXPECT_NEAR(seen[2], 5.7f / 16.5f, 0.01f) << "the second screen's line goes on from the first's";
    EXPECT_GT(seen.back(), 0.97f);
    // The town's sound player takes the tune over: the splash screens' source is gone, the tune
    // was asked for once more (it carries on) and nothing stopped it.
    ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == "InTown"; }, 2.0));
    game.run(0.5);
    EXPECT_EQ(world.findObjectOfType<SplashMusic>(), nullptr);
    EXPECT_EQ(world.audio().played("gameMusic"), 2u);
    for (const engine::AudioEvent& e : world.audio().events()) EXPECT_NE(e.kind, engine::AudioEvent::Kind::Stop) << e.clip;
}

TEST_F(TownLook, TheSplashScreensKeepTheMusicOffWhenThePlayerTurnedItOff) {
    world.settings().setFloat("musicLvl", -80.0f);
    world.loadScene(scenes::kStartScene);
    game.run(0.5);
    float db = 0;
    ASSERT_TRUE(world.audio().mixerLevel("musicVol", db));
    EXPECT_EQ(db, -80.0f);
}

} // namespace
