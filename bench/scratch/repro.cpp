/*
 * Plays the game headless through one journey with a greatly strengthened party, tapping at random
 * spots, and prints how high on the canvas enemies reach. It starts from an emptied data
 * directory, leaves the town through the leader menu, then taps until the end of the road, a
 * return to the town or 2400 simulated seconds. A closing line gives the state it stopped in,
 * after which the menu takes the party back to the town.
 */
#include <cstdio>
#include <filesystem>
#include "combat/mob.h"
#include "combat/party_member.h"
#include "combat/damage_manager.h"
#include "economy/stage_manager.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "engine/animator.h"
#include "runs/scene_change.h"
#include "combat/enemy.h"
#include "engine/presentation.h"
#include "scenes/game_scenes.h"
#include "town/rescue_manager.h"
#include "town/leader_manager.h"
namespace fs = std::filesystem;
int main(int argc, char** argv) {
    uint64_t seed = argc > 1 ? std::stoull(argv[1]) : 3;
    fs::path dir = fs::temp_directory_path() / ("repro-" + std::to_string(seed));
    // Saves left by an earlier run with the same seed would change the starting state.
    fs::remove_all(dir); fs::create_directories(dir);
    engine::World w(engine::Platform::headless(dir, seed));
    engine::HeadlessRunner run(w);
    scenes::registerGameScenes(w);
    w.loadScene(scenes::kStartScene);
    run.runUntil([&] { return w.activeSceneName() == "InTown"; }, 60);
    run.run(0.5);
    for (int r = 0; r < 1; ++r) {
        // Cycles through leaders 1 to 5; the single pass has r = 0, so leader 1.
        int leader = r % 5 + 1;
        run.press("OpenLeaderSelection"); run.run(0.3);
        run.press("Mob" + std::to_string(leader) + "Selection"); run.run(0.3);
        run.press("PlayGame");
        run.runUntil([&] { return w.activeSceneName() != "InTown"; }, 10);
        double t0 = w.time();
        Mob* mob = w.findObjectOfType<Mob>();
        for (PartyMember* m : w.findObjectsOfType<PartyMember>()) m->mobDmg = 200;
        // Held by reference, so each tap advances the world's own generator and not a copy.
        auto& rnd = w.random();
        bool reached = false; double reachedAt = 0;
        while (w.time() - t0 < 2400) {
            // Repeated before each tap, so a member that appears later or drops below 200 is
            // raised too.
            for (PartyMember* m : w.findObjectsOfType<PartyMember>()) if (m->mobDmg < 200) m->mobDmg = 200;
            
            run.tap({rnd.rangeFloat(150, 650), rnd.rangeFloat(650, 1000)});
            // The tap itself takes one step, so waiting 0.2 s less that step keeps taps 0.2 s
            // apart.
            run.run(0.2 - run.stepSeconds());
            // Half the sprite's height above and below its position gives head and foot. Canvas y
            // grows downward, so a smaller value is higher, and a line is printed only when an
            // enemy beats the highest head so far.
            for (Enemy* e : w.findObjectsOfType<Enemy>()) if (e->playerFound) { auto* sp = e->gameObject().get<engine::Sprite>(); engine::Vec2 hd = w.camera().worldToCanvas(e->gameObject().position() + engine::Vec2{0, sp->size.y/2}); engine::Vec2 ft = w.camera().worldToCanvas(e->gameObject().position() - engine::Vec2{0, sp->size.y/2}); static float mn = 9999; if (hd.y < mn) { mn = hd.y; std::printf("top %.0f foot %.0f %s %s\n", hd.y, ft.y, e->gameObject().tag.c_str(), w.activeSceneName().c_str()); } }
            if (mob->endOfTheRoadCheck && !reached) { reached = true; reachedAt = w.time(); }
            // Three more seconds let the scene settle before its state is printed.
            if (reached && w.time() - reachedAt > 3) break;
            if (w.activeSceneName() == "InTown") break;
        }
        SceneChange* sc = w.findObjectOfType<SceneChange>();
        auto* a = sc->anim[SceneChange::endOfTheRoad].get();
        std::printf("run %d leader %d scene %s stage %d end %d state %s startover %d t %.0f\n", r, leader,
                    w.activeSceneName().c_str(), w.findObjectOfType<StageManager>()->stageNum, mob->endOfTheRoadCheck,
                    a ? a->state().c_str() : "-", w.findButton("StartOver") != nullptr, w.time() - t0);
        run.press("OpenRTTMenu"); run.run(0.3);
        run.press("ReturntoTown");
        run.runUntil([&] { return w.activeSceneName() == "InTown"; }, 10);
        run.run(0.5);
    }
}
