// The road's scenery through the real stages: it slides while the party walks and stands while
// member 1 fights (the clouds drift on), its rows wrap so the screen is always covered, obstacles fade
// behind a health bar, and each stage looks like its own place.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../engine/fixture.h"
#include "combat/background.h"
#include "combat/enemy.h"
#include "combat/game_manager.h"
#include "combat/mob.h"
#include "combat/obstacle.h"
#include "engine/headless.h"
#include "engine/presentation.h"
#include "runs/scene_change.h"
#include "scenes/art/art.h"
#include "scenes/game_scenes.h"
#include "scenes/road_scenes.h"
#include "scenes/scenery.h"

namespace {

struct SceneryTest : enginetest::WorldFixture {
    engine::HeadlessRunner game{world, 1.0f / 30.0f};
    SceneryTest() { scenes::registerGameScenes(world); }
    template <class T> T& the() { return *world.findObjectOfType<T>(); }
    bool press(const std::string& handler) {
        bool ok = game.press(handler);
        game.run(0.3);
        return ok;
    }
    // A run from town, picked up in `stage` as a run interrupted there would be.
    void onTheRoadIn(const std::string& stage) {
        world.loadScene("InTown");
        game.frames(2);
        the<SceneChange>().sceneName = stage;
        ASSERT_TRUE(press("OpenLeaderSelection"));
        ASSERT_TRUE(press("Mob1Selection"));
        ASSERT_TRUE(press("PlayGame"));
        ASSERT_TRUE(game.runUntil([&] { return world.activeSceneName() == stage; }, 3));
        game.frames(2);
    }
    std::map<const Background*, float> positions(const std::vector<engine::Ref<Background>>& tiles) {
        std::map<const Background*, float> at;
        for (auto& t : tiles)
            at[t.get()] = t->gameObject().position().x;
        return at;
    }
    Enemy* fought() {
        for (Enemy* e : world.findObjectsOfType<Enemy>())
            if (e->playerFound && !e->isDead) return e;
        return nullptr;
    }
};

TEST_F(SceneryTest, TheRoadStandsWhileMemberOneFightsAndTheCloudsDriftOn) {
    onTheRoadIn("OutoftheGates");
    auto& gm = the<GameManager>();
    ASSERT_FALSE(gm.background.empty());
    ASSERT_FALSE(gm.clouds.empty());
    // Walking: everything slides (for less time than the nearest tile takes to reach the wrap).
    auto walking = positions(gm.background);
    game.run(0.2);
    for (auto& t : gm.background)
        EXPECT_LT(t->gameObject().position().x, walking[t.get()]) << t->gameObject().name;

    ASSERT_TRUE(game.runUntil([&] { return fought() != nullptr; }, 10));
    ASSERT_TRUE(the<Mob>().enemyFound);
    auto road = positions(gm.background);
    auto sky = positions(gm.clouds);
    game.run(3.0); // nobody taps: the fight goes on
    for (auto& t : gm.background)
        EXPECT_EQ(t->gameObject().position().x, road[t.get()]) << t->gameObject().name;
    for (auto& t : gm.clouds)
        EXPECT_NE(t->gameObject().position().x, sky[t.get()]) << t->gameObject().name;
}

TEST_F(SceneryTest, RowsWrapAtTheResetLineAndAlwaysCoverTheScreen) {
    onTheRoadIn("EdgeoftheForest");
    // Three minutes of walking and fighting carries every row round several times.
    for (int i = 0; i < 180 * 5; ++i) {
        game.tap({360, 700});
        game.frames(5);
    }
    for (const char* row : {"far", "near", "ground"}) {
        SCOPED_TRACE(row);
        float left = 1e9f, right = -1e9f;
        for (int k = 1; k <= 3; ++k) {
            engine::GameObject* tile = world.findByPath(std::string("Scenery/") + row + std::to_string(k));
            ASSERT_NE(tile, nullptr);
            const float x = tile->position().x;
            left = std::min(left, x - 3.6f);
            right = std::max(right, x + 3.6f);
        }
        // Three tiles side by side, none lost off the left: a tablet's screen, 9.6 units wide round
        // the camera's middle (-0.15), is covered.
        EXPECT_LE(left, -0.15f - 4.8f);
        EXPECT_GE(right, -0.15f + 4.8f);
        EXPECT_NEAR(right - left, 3 * 7.2f, 0.05f);
    }
}

TEST_F(SceneryTest, AnObstacleFadesWhileAHealthBarIsBehindItAndComesBack) {
    onTheRoadIn("OutoftheGates");
    ASSERT_TRUE(game.runUntil([&] { return fought() != nullptr; }, 10));
    Enemy* e = fought();
    auto obstacles = world.findObjectsOfType<Obstacle>();
    ASSERT_EQ(obstacles.size(), 2u);
    Obstacle& post = *obstacles[0];
    auto& sprite = *post.gameObject().get<engine::Sprite>();
    const float opaque = sprite.color.a;
    EXPECT_EQ(opaque, 1.0f);
    // The road stands while the party fights: put the post over the fought enemy's health bar.
    const engine::Vec2 away = post.gameObject().position();
    post.gameObject().setPosition({e->gameObject().position().x, away.y});
    game.frames(2);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    EXPECT_EQ(sprite.color.r, post.defaultColor.r);
    post.gameObject().setPosition(away);
    game.frames(2);
    EXPECT_FLOAT_EQ(sprite.color.a, opaque);
}

TEST_F(SceneryTest, EachStageLooksLikeItsOwnPlace) {
    const auto& road = scenes::theRoad();
    for (size_t i = 0; i < road.size(); ++i) {
        const scenes::StageSpec& s = road[i];
        SCOPED_TRACE(s.name);
        const scenes::SceneryLook& look = scenes::sceneryLook(s.theme);
        EXPECT_EQ(look.theme, s.theme) << "every stage has a look of its own";
        // Neighbours differ in their art and in their weather or light.
        if (i > 0) {
            const scenes::StageSpec& before = road[i - 1];
            EXPECT_NE(s.theme, before.theme);
            for (const char* layer : {"sky", "far", "near", "ground"}) {
                auto a = scenes::art::artRecipe(std::string("bg:") + layer + ":" + s.theme);
                auto b = scenes::art::artRecipe(std::string("bg:") + layer + ":" + before.theme);
                ASSERT_FALSE(a.empty());
                EXPECT_FALSE(a.size() == b.size() && a.front().color == b.front().color) << layer;
            }
        }
        // Built, a stage shows no cloud indoors, and a dark sky at night.
        engine::World w(engine::Platform::headless(dir, 1));
        scenes::buildStage(w, s);
        w.createPending();
        int clouds = 0;
        for (engine::GameObject* o : w.objects())
            if (o->name.rfind("Cloud", 0) == 0 && o->get<engine::Sprite>()) ++clouds;
        EXPECT_EQ(clouds, look.indoors ? 0 : look.clouds);
        engine::Color top = scenes::art::artRecipe("bg:sky:" + s.theme).front().color;
        const float brightness = 0.3f * top.r + 0.6f * top.g + 0.1f * top.b;
        if (s.theme == "woods" || s.theme == "castle") {
            EXPECT_LT(brightness, 0.15f) << "a night sky";
        } else if (s.theme == "road" || s.theme == "forest") {
            EXPECT_GT(brightness, 0.5f) << "a day sky";
        }
    }
}

} // namespace
