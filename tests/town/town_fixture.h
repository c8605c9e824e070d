// The real town, played headless over a data directory of its own: presses by name, time passing,
// runs out on the road and back, and `restart()`, which quits the game and opens it again over the
// same files. The services' tests share it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/road_fixture.h"
#include "combat/enemy.h"
#include "engine/headless.h"
#include "scenes/game_scenes.h"
#include "town/mob_upgrade_button.h"

namespace towntest {

struct TownFixture : ::testing::Test {
    std::filesystem::path dir =
        roadtest::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> writes;
    std::optional<engine::World> world;
    std::optional<engine::HeadlessRunner> run;
    // The game as started with --developer (the next open or restart).
    bool developer = false;

    TownFixture() { open(); }
    ~TownFixture() override {
        run.reset();
        world.reset();
        std::filesystem::remove_all(dir);
    }

    void open() {
        engine::Platform platform = engine::Platform::headless(dir, 3);
        platform.files = std::make_unique<roadtest::RecordingFiles>(std::move(platform.files), writes);
        world.emplace(std::move(platform));
        run.emplace(*world, 1.0f / 60.0f);
        scenes::registerGameScenesWith(*world, {.developer = developer});
        world->loadScene("InTown");
        run->run(0.5);
    }
    // Quits (the save sweep runs) and starts the game again over the same files.
    void restart() {
        world->notifyQuit();
        run.reset();
        world.reset();
        open();
    }

    engine::World& w() { return *world; }
    template <class T> T& the() {
        T* t = w().findObjectOfType<T>();
        EXPECT_NE(t, nullptr) << typeid(T).name();
        return *t;
    }
    CurrencyManager& cm() { return the<CurrencyManager>(); }
    // Presses a shown button and lets what it opens settle; false when no such button is shown.
    bool press(const std::string& handler) {
        bool ok = run->press(handler);
        run->run(0.3);
        return ok;
    }
    // Out of town under a leader, onto the first stage.
    void play(int leader) {
        ASSERT_TRUE(press("OpenLeaderSelection"));
        ASSERT_TRUE(press("Mob" + std::to_string(leader) + "Selection"));
        ASSERT_TRUE(run->press("PlayGame"));
        ASSERT_TRUE(run->runUntil([&] { return w().activeSceneName() == "OutoftheGates"; }, 5));
        run->frames(2);
    }
    // Back to town through the menu, the run's relics paid.
    void returnToTown() {
        ASSERT_TRUE(press("OpenRTTMenu"));
        ASSERT_TRUE(run->press("ReturntoTown"));
        ASSERT_TRUE(run->runUntil([&] { return w().activeSceneName() == "InTown"; }, 5));
        run->run(0.5);
    }
    // The regular enemy the party stands against, once one has walked up.
    Enemy* waitForFight(double seconds = 30) {
        Enemy* found = nullptr;
        run->runUntil(
            [&] {
                for (Enemy* e : w().findObjectsOfType<Enemy>())
                    if (e->gameObject().tag == "Enemy" && e->playerFound && !e->isDead) found = e;
                return found != nullptr;
            },
            seconds);
        return found;
    }
    // Taps until `kills` enemies have died on this run (or the time is up).
    void killEnemies(int kills, double seconds = 120) {
        auto& kcm = the<KillCountManager>();
        const double until = w().time() + seconds;
        while (kcm.killCount < kills && w().time() < until) {
            run->tap(roadtest::kRoadTap);
            run->run(0.2);
        }
    }
    // The files written since the mark, in order.
    std::vector<std::string> writesSince(size_t mark) const {
        return {writes.begin() + static_cast<std::ptrdiff_t>(mark), writes.end()};
    }
};

} // namespace towntest
