// The real game for the hunting modes, the dread bar, the gauntlet and the winter event: the town's
// fixture, a game started over prepared save files, and the ways in and out of the gauntlet and the
// winter road.
#pragma once

#include "combat/dread_bar.h"
#include "combat/enemy.h"
#include "combat/rescue_manager.h"
#include "economy/seasonal_manager.h"
#include "engine/disk_files.h"
#include "persistence/save_store.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "town/town_fixture.h"

namespace modestest {

struct ModesFixture : towntest::TownFixture {
    // The game quits, finds `record` in its file as if an earlier game had written it, and starts.
    template <class R> void startWith(const R& record) {
        world->notifyQuit();
        run.reset();
        world.reset();
        {
            engine::DiskFiles files(dir);
            engine::Log log;
            ASSERT_TRUE(persistence::saveRecord(files, log, record, persistence::Durability::Durable));
        }
        open();
    }
    // A new game over an empty data directory, then `record` as above.
    template <class R> void newGameWith(const R& record) {
        world->notifyQuit();
        run.reset();
        world.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        writes.clear();
        open();
        startWith(record);
    }
    // A scene record from a game that has finished the road, with hunting mode `mode` on (0: none).
    static SaveScene finishedRoad(int mode = 0) {
        SaveScene r;
        r.sceneName = "InTown";
        r.huntingModeUnlocked = true;
        if (mode > 0) r.huntingModeActive[mode - 1] = true;
        return r;
    }
    SceneChange& sc() { return the<SceneChange>(); }
    DreadBar& db() { return the<DreadBar>(); }
    bool until(const std::string& scene, double seconds = 5) {
        return run->runUntil([&] { return w().activeSceneName() == scene; }, seconds);
    }
    // Through the gauntlet's entrance and window onto the bridge, the blacksmith (whose rescue opens
    // it) freed on an earlier road.
    void intoGauntlet() {
        the<RescueManager>().prisonerRescued[0] = true;
        ASSERT_TRUE(press("BOMPlayOpen"));
        ASSERT_TRUE(run->press("BOMOpen"));
        ASSERT_TRUE(until("BridgeofMalevolence"));
        run->frames(2);
    }
    // Through the winter icon and its window onto the winter road (a winter run left there by the
    // last game goes on at once).
    void intoWinter() {
        ASSERT_TRUE(press("WinterTerrorlandPlayOpen"));
        if (!sc().WTLPlay) {
            ASSERT_TRUE(run->press("PlayWinterTerrorland"));
        }
        ASSERT_TRUE(until("WinterTerrorland"));
        run->frames(2);
    }
    // The enemy or boss standing at the party, once one has walked up.
    Enemy* waitForFoe(const std::string& tag, double seconds = 30) {
        Enemy* found = nullptr;
        run->runUntil(
            [&] {
                for (Enemy* e : w().findObjectsOfType<Enemy>())
                    if (e->gameObject().tag == tag && e->playerFound && !e->isDead) found = e;
                return found != nullptr;
            },
            seconds);
        return found;
    }
    // Taps steadily, four a second, until `done` holds; false if it never does.
    bool tapUntil(const std::function<bool()>& done, double seconds) {
        const double until = w().time() + seconds;
        while (!done()) {
            if (w().time() >= until) return false;
            run->tap(roadtest::kRoadTap);
            run->run(0.25);
        }
        return true;
    }
};

} // namespace modestest
