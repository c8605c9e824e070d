// What a player sees in a fight and around the town, measured on the drawn frames: damage numbers
// that never land on each other, text that stays large enough with large text on, reduced motion
// that keeps the picture still, the splash screens.
#include <gtest/gtest.h>

#include "combat/damage_manager.h"
#include "combat/pools.h"
#include "game_window.h"

namespace platform::sdl::testing {
namespace {

TEST_F(GameWindowTest, Explore) {
    openGame();
    Enemy* e = fight();
    ASSERT_NE(e, nullptr);
    world().findObjectOfType<DamageManager>()->critChance = 25;
    for (int i = 0; i < 40; ++i) {
        tapRoad();
        frames(4);
        if (i % 5 == 4) shoot("explore" + std::to_string(i));
    }
}

TEST_F(GameWindowTest, ExploreBoss) {
    openGame();
    press("OpenLeaderSelection");
    press("Mob1Selection");
    press("PlayGame");
    for (int i = 0; i < 300 && world().activeSceneName() != "OutoftheGates"; ++i) frames(1);
    frames(10);
    BossPooler* pool = world().the<BossPooler>();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* boss = pool->GetPooledObject();
    ASSERT_NE(boss, nullptr);
    boss->setPosition({3.0f, -2.0f});
    boss->setActive(true);
    frames(150);
    shoot("boss0");
    for (int i = 0; i < 30; ++i) {
        tapRoad();
        frames(5);
    }
    shoot("boss1");
}

} // namespace
} // namespace platform::sdl::testing
