// The real game in a window, for the tests of what a player sees: its scenes at a phone's 450x800
// (or any size), the few moves a player makes to get into a fight, and taps through SDL's own queue.
#pragma once

#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "scenes/game_scenes.h"
#include "sdl_fixture.h"

namespace platform::sdl::testing {

class GameWindowTest : public DesktopTest {
  protected:
    // The game's scenes in a window, starting on `scene` (the town unless told otherwise); with
    // `developer`, as started with --developer.
    DesktopApp& openGame(int width = 450, int height = 800, const std::string& scene = "InTown",
                         bool developer = false) {
        DesktopApp& app = open(scene, width, height, true, [developer](engine::World& w) {
            scenes::registerGameScenesWith(w, {.developer = developer});
        });
        frames(60); // the town's fade clears
        return app;
    }
    engine::World& world() { return app_->world(); }
    // Presses a shown button by its game operation, then lets what it opens settle.
    void press(const char* handler) {
        ASSERT_TRUE(world().press(handler)) << handler;
        frames(30);
    }
    // From the town onto the first stage with member 1 leading, until an enemy stands against the
    // party; its health is raised so the fight lasts.
    Enemy* fight(float health = 1.0e6f) {
        press("OpenLeaderSelection");
        press("Mob1Selection");
        press("PlayGame");
        for (int i = 0; i < 60 * 30; ++i) {
            frames(1);
            for (Enemy* e : world().findObjectsOfType<Enemy>())
                if (e->playerFound && !e->isDead) {
                    enemyHealth(world()) = health;
                    e->maxHealth = health;
                    return e;
                }
        }
        ADD_FAILURE() << "no enemy came";
        return nullptr;
    }
    // A tap on the road in front of the party, as the window system sends it.
    void tapRoad() { click(app_->windowBox().toOutput({360, 760})); }
};

} // namespace platform::sdl::testing
