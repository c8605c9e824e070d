// A first run of the whole road, played headless as a player taps steadily: from the town (leader 1,
// whose enemies are the toughest) through every stage to the end of the road, and a minute more
// there, or until the dread bar sends the party home. Per stage it prints the kills, the boss's time to die (from its first blow taken to its
// death) and the stage's duration, and the chest's gold against what ChestGold pays.
//
//     build/release/bench/relic_road_run [tap interval in seconds ...]    (default: 0.1 0.25)
//     build/release/bench/relic_road_run --seeds 1 2 3 --taps 0.2
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "meta/acheivement_manager.h"
#include "scenes/game_scenes.h"

namespace {

struct Stage {
    std::string scene;
    int32_t number = 0;
    int32_t kills = 0;
    int32_t bosses = 0;
    double bossSeconds = -1; // from the boss's first blow taken to its death
    double seconds = 0;
    double chestGold = 0;  // gold the chest paid
    double chestOwed = -1; // what ChestGold pays at this stage
    float chestAt = -1;    // how far down the road the party was when the chest paid
    float exitAt = 0;      // how far the exit lies
};

struct Run {
    std::vector<Stage> stages;
    bool reachedEnd = false;
    int sentHomeAt = 0; // the stage whose fight filled the dread bar, if one did
    bool held = false;       // the party stood still for the minute after
    int spawnedAfterEnd = 0; // enemies sent during that minute
    int32_t stagesAfterEnd = 0;
    double wall = 0;
};

constexpr float kStep = 1.0f / 60.0f;
constexpr engine::Vec2 kRoadTap{360, 700};

Run play(uint64_t seed, double tapEvery) {
    auto dir = std::filesystem::temp_directory_path() /
               ("relic-road-run-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    Run result;
    auto started = std::chrono::steady_clock::now();
    {
        engine::World w(engine::Platform::headless(dir, seed));
        engine::HeadlessRunner run(w, kStep);
        scenes::registerGameScenes(w);
        w.loadScene("InTown");
        run.run(1.0);
        run.press("OpenLeaderSelection");
        run.run(0.5);
        run.press("Mob1Selection");
        run.run(0.5);
        run.press("PlayGame");

        double t = 0, nextTap = 0, stageStart = 0;
        std::string scene = w.activeSceneName();
        Stage cur;
        Enemy* boss = nullptr;
        double bossFirstBlow = -1;
        double goldBefore = 0;
        auto& cm = *w.findObjectOfType<CurrencyManager>();
        auto& kcm = *w.findObjectOfType<KillCountManager>();
        auto& sm = *w.findObjectOfType<StageManager>();
        auto& am = *w.findObjectOfType<AcheivementManager>();
        auto& mob = *w.findObjectOfType<Mob>();
        int32_t killsAtStart = 0, bossesAtStart = 0;
        double endAt = -1;
        int32_t sentAtEnd = 0;
        float heldX = 0;
        engine::GameObject* strip = nullptr;

        int32_t kills = 0;
        // Safety: a run that never ends stops after two simulated hours.
        while (t < 7200) {
            kills = std::max(kills, kcm.killCount); // cleared as the bar sends the party home
            if (t >= nextTap) {
                run.tap(kRoadTap);
                nextTap += tapEvery;
            } else {
                run.frame();
            }
            t += kStep;
            const std::string now = w.activeSceneName();
            // Sent home by the dread bar: the run is over (the kill count is cleared on the way).
            if (now == "InTown" && !cur.scene.empty()) {
                cur.seconds = t - stageStart;
                cur.kills = kills - killsAtStart;
                cur.bosses = am.tally().bossKillCount - bossesAtStart;
                result.stages.push_back(cur);
                result.sentHomeAt = cur.number;
                break;
            }
            if (now != scene) {
                if (!cur.scene.empty()) {
                    cur.seconds = t - stageStart;
                    cur.kills = kcm.killCount - killsAtStart;
                    cur.bosses = am.tally().bossKillCount - bossesAtStart;
                    result.stages.push_back(cur);
                }
                scene = now;
                cur = Stage{};
                if (now != "InTown") {
                    cur.scene = now;
                    stageStart = t;
                    killsAtStart = kcm.killCount;
                    bossesAtStart = am.tally().bossKillCount;
                    boss = nullptr;
                    bossFirstBlow = -1;
                    strip = nullptr;
                }
                continue;
            }
            if (cur.scene.empty()) continue;
            if (cur.number == 0) cur.number = sm.stageNum;
            if (!strip) strip = w.findByPath("Scenery/OnTheRoad");
            // The boss: from its first blow taken to its death.
            if (!boss)
                for (Enemy* e : w.findObjectsOfType<Enemy>())
                    if (e->gameObject().tag == "Boss" && !e->isDead) boss = e;
            if (boss && bossFirstBlow < 0 && boss->playerFound && enemyHealth(w) < boss->maxHealth)
                bossFirstBlow = t;
            if (boss && boss->isDead && cur.bossSeconds < 0) {
                cur.bossSeconds = t - bossFirstBlow;
                cur.chestOwed = CurrencyManager::chestReward({sm.stageNum, cm.goldPerKill, 0.0f, {}, {}});
            }
            // The chest pays ten kills' gold at once, after the boss's death; an enemy that walks up
            // before the chest has slid to the party pays its kill first.
            const double gained = cm.wallet().currentGold - goldBefore;
            goldBefore = cm.wallet().currentGold;
            if (cur.bossSeconds >= 0 && cur.chestGold == 0 && gained >= 0.99 * cur.chestOwed) {
                cur.chestGold = gained;
                if (strip) cur.chestAt = -strip->position().x;
            }
            if (strip && cur.exitAt == 0)
                if (engine::GameObject* exit = w.findByPath("Scenery/OnTheRoad/StageExit"))
                    cur.exitAt = exit->localPosition.x;
            if (mob.endOfTheRoadCheck && endAt < 0) {
                endAt = t;
                result.reachedEnd = true;
                heldX = strip ? strip->position().x : 0;
                if (auto* spawner = w.findObjectOfType<SpawnEnemies>())
                    sentAtEnd = spawner->bossTriggerAmount;
            }
            if (endAt >= 0 && t - endAt >= 60) {
                auto* spawner = w.findObjectOfType<SpawnEnemies>();
                result.held = strip && strip->position().x == heldX && w.activeSceneName() == scene;
                result.spawnedAfterEnd = spawner ? spawner->bossTriggerAmount - sentAtEnd : 0;
                result.stagesAfterEnd = sm.stageNum - cur.number;
                cur.seconds = endAt - stageStart;
                cur.kills = kcm.killCount - killsAtStart;
                cur.bosses = am.tally().bossKillCount - bossesAtStart;
                result.stages.push_back(cur);
                break;
            }
        }
    }
    result.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::filesystem::remove_all(dir);
    return result;
}

void print(uint64_t seed, double tapEvery, const Run& r) {
    std::printf("\nseed %llu, a tap every %.2f s (wall %.2f s)\n", static_cast<unsigned long long>(seed),
                tapEvery, r.wall);
    std::printf("%-20s %5s %5s %6s %9s %8s %9s %12s\n", "stage", "no.", "kills", "bosses", "boss (s)",
                "stage (s)", "chest", "chest/exit");
    double total = 0;
    for (const Stage& s : r.stages) {
        total += s.seconds;
        std::printf("%-20s %5d %5d %6d %9.1f %8.1f %5.0f/%-4.0f %6.1f/%.0f\n", s.scene.c_str(), s.number,
                    s.kills, s.bosses, s.bossSeconds, s.seconds, s.chestGold, s.chestOwed, s.chestAt,
                    s.exitAt);
    }
    if (r.sentHomeAt > 0) {
        std::printf("the run: %.1f min; the dread bar sent the party home from stage %d\n", total / 60.0,
                    r.sentHomeAt);
        return;
    }
    std::printf("the whole road: %.1f min; end of the road %s; held a minute: %s; sent after the end: %d; "
                "stages counted after the end: %d\n",
                total / 60.0, r.reachedEnd ? "reached" : "NOT reached", r.held ? "yes" : "no",
                r.spawnedAfterEnd, r.stagesAfterEnd);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<uint64_t> seeds{3};
    std::vector<double> taps{0.1, 0.25};
    std::vector<double>* into = &taps;
    std::vector<double> given;
    bool seedsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seeds") {
            seeds.clear();
            seedsGiven = true;
            into = nullptr;
        } else if (a == "--taps") {
            into = &given;
        } else if (!into && seedsGiven) {
            seeds.push_back(std::strtoull(a.c_str(), nullptr, 10));
        } else {
            given.push_back(std::strtod(a.c_str(), nullptr));
        }
    }
    if (!given.empty()) taps = given;
    for (uint64_t seed : seeds)
        for (double tap : taps)
            print(seed, tap, play(seed, tap));
    return 0;
}
