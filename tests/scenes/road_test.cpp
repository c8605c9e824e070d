// The road as a new player meets it, through the real scenes: from the town, tapping steadily, every
// stage meets its boss before its exit and the boss's chest pays once; at the end of the road the
// party stays put, nothing more comes and no stage is counted, whatever the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/fixture.h"
#include "combat/dread_bar.h"
#include "combat/enemy.h"
#include "combat/mob.h"
#include "combat/pools.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/headless.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "runs/stage_banner.h"
#include "scenes/game_scenes.h"
#include "scenes/road_scenes.h"

namespace {

constexpr engine::Vec2 kRoadTap{360, 700};

// What one stage of the run came to.
struct StageSeen {
    std::string scene;
    int32_t number = 0;
    std::string banner;
    std::string stageText;
    int32_t kills = 0;
    int32_t bosses = 0;
    std::string bossLabel;
    std::vector<double> chestPayments;
    double chestOwed = 0;
    double seconds = 0;
};

struct RoadRun {
    std::vector<StageSeen> stages;
    bool reachedEnd = false;
    // During the minute after the last kill at the end of the road.
    bool stood = true;
    int32_t sentAfterEnd = 0;
    int32_t stagesAfterEnd = 0;
    int32_t highestAfterEnd = 0;
    std::string sceneAfterEnd;
};

struct Road {
    engine::World world;
    engine::HeadlessRunner run{world, 1.0f / 30.0f};
    explicit Road(const std::filesystem::path& dir, uint64_t seed)
        : world(engine::Platform::headless(dir, seed)) {
        scenes::registerGameScenes(world);
    }
    template <class T> T& the() { return *world.findObjectOfType<T>(); }

    // How often the chests of the stage's loot pool have opened so far.
    std::vector<engine::Ref<engine::Animator>> chests;
    size_t chestsOpened() {
        if (chests.empty())
            if (auto* pool = world.the<LootPool>())
                for (auto& copy : pool->pooledObjects)
                    if (copy)
                        for (engine::GameObject* part : copy->children())
                            if (part->name == "Opened") chests.emplace_back(part->get<engine::Animator>());
        size_t n = 0;
        for (auto& a : chests)
            if (a) n += a->triggerCount("Open");
        return n;
    }

    // From the town, leader 1 (the toughest enemies), a tap every `tapEvery` seconds, to the end of
    // the road and a minute past the last kill there. With `resume`, the run picks up where a run
    // interrupted on that stage left off.
    RoadRun play(double tapEvery, const std::string& resume = {}, int32_t resumeStage = 0) {
        world.loadScene("InTown");
        run.run(1.0);
        if (!resume.empty()) {
            the<SceneChange>().sceneName = resume;
            the<StageManager>().stageNum = resumeStage;
        }
        EXPECT_TRUE(run.press("OpenLeaderSelection"));
        run.run(0.5);
        EXPECT_TRUE(run.press("Mob1Selection"));
        run.run(0.5);
        EXPECT_TRUE(run.press("PlayGame"));
        // The road itself is measured here: a new party's bosses outlast the dread bar, which would
        // send it home from the first stages (tests/runs/dread_bar_test.cpp).
        the<DreadBar>().maxValue = 1e6f;

        RoadRun r;
        auto& kcm = the<KillCountManager>();
        auto& sm = the<StageManager>();
        auto& am = the<AcheivementManager>();
        auto& cm = the<CurrencyManager>();
        auto& gsm = the<GameStatsManager>();
        auto& mob = the<Mob>();
        std::string scene = "InTown";
        StageSeen cur;
        double t = 0, nextTap = 0, stageStart = 0, lastKillAtEnd = -1;
        int32_t killsAtStart = 0, bossesAtStart = 0, sentAtEnd = 0, stageAtEnd = 0;
        size_t chestsSeen = 0;
        double goldBefore = cm.wallet().currentGold;
        float stripAtEnd = 0;
        while (t < 2400) {
            goldBefore = cm.wallet().currentGold;
            if (t >= nextTap) {
                run.tap(kRoadTap);
                nextTap += tapEvery;
            } else {
                run.frame();
            }
            t += run.stepSeconds();
            const std::string& now = world.activeSceneName();
            if (now != scene) {
                if (!cur.scene.empty()) r.stages.push_back(cur);
                scene = now;
                cur = StageSeen{};
                cur.scene = now;
                stageStart = t;
                chests.clear();
                killsAtStart = kcm.killCount;
                bossesAtStart = am.tally().bossKillCount;
                chestsSeen = 0;
                continue;
            }
            if (cur.scene.empty()) continue;
            if (cur.number == 0) {
                cur.number = sm.stageNum;
                cur.stageText = sm.stageText->text;
                cur.banner = the<StageBanner>().text->text;
            }
            // A chest opening pays in the frame it touches the party.
            if (size_t opened = chestsOpened(); opened > chestsSeen) {
                chestsSeen = opened;
                cur.chestPayments.push_back(cm.wallet().currentGold - goldBefore);
                cur.chestOwed = CurrencyManager::chestReward({sm.stageNum, cm.goldPerKill, 0.0f, {}, {}});
            }
            cur.kills = kcm.killCount - killsAtStart;
            cur.bosses = am.tally().bossKillCount - bossesAtStart;
            cur.bossLabel = gsm.bossDefeatedScore->text;
            if (!mob.endOfTheRoadCheck) {
                cur.seconds = t - stageStart;
                continue;
            }
            auto* strip = world.findByPath("Scenery/OnTheRoad");
            if (!r.reachedEnd) {
                // The end of the road's panel opens over the road; a player closes it to fight on,
                // once its buttons take taps a moment after it opened.
                run.run(2.0);
                t += 2.0;
                EXPECT_TRUE(run.press("EndoftheRoadClose"));
                r.reachedEnd = true;
                stageAtEnd = sm.stageNum;
                sentAtEnd = the<SpawnEnemies>().bossTriggerAmount;
                stripAtEnd = strip ? strip->position().x : 0;
            }
            // The last enemy already on its way is fought; then a minute of standing.
            bool anyAlive = false;
            for (Enemy* e : world.findObjectsOfType<Enemy>())
                anyAlive = anyAlive || !e->isDead;
            if (anyAlive) {
                lastKillAtEnd = -1;
            } else if (lastKillAtEnd < 0) {
                lastKillAtEnd = t;
            }
            r.stood = r.stood && strip && strip->position().x == stripAtEnd && mob.enemyFound;
            if (lastKillAtEnd >= 0 && t - lastKillAtEnd >= 60) break;
        }
        r.stages.push_back(cur);
        r.sentAfterEnd = the<SpawnEnemies>().bossTriggerAmount - sentAtEnd;
        r.stagesAfterEnd = sm.stageNum - stageAtEnd;
        r.highestAfterEnd = sm.highestStage;
        r.sceneAfterEnd = world.activeSceneName();
        return r;
    }
};

TEST(Road, ASteadyFirstRunMeetsEveryBossPaysEachChestOnceAndStandsAtTheEnd) {
    struct Case {
        uint64_t seed;
        double tapEvery;
    };
    // The quickest and the slowest steady tapping.
    for (Case c : {Case{1, 0.1}, Case{4, 0.25}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", a tap every " + std::to_string(c.tapEvery) + " s");
        enginetest::ScratchDir scratch("road" + std::to_string(c.seed));
        Road road(scratch.path, c.seed);
        RoadRun r = road.play(c.tapEvery);

        const auto& theRoad = scenes::theRoad();
        ASSERT_EQ(r.stages.size(), theRoad.size());
        for (size_t i = 0; i < theRoad.size(); ++i) {
            const StageSeen& s = r.stages[i];
            SCOPED_TRACE(s.scene);
            EXPECT_EQ(s.scene, theRoad[i].name);
            const auto n = static_cast<int32_t>(i + 1);
            EXPECT_EQ(s.number, n);
            EXPECT_EQ(s.stageText, std::to_string(n));
            EXPECT_EQ(s.banner, "Stage " + std::to_string(n) + " \u2014 " + theRoad[i].title);
            EXPECT_EQ(s.bosses, 1);
            EXPECT_EQ(s.bossLabel, std::to_string(n));
            EXPECT_GE(s.kills, 20);
            ASSERT_EQ(s.chestPayments.size(), 1u);
            EXPECT_DOUBLE_EQ(s.chestPayments[0], s.chestOwed);
            // A stage takes one to three minutes.
            EXPECT_GE(s.seconds, 60.0);
            EXPECT_LE(s.seconds, 180.0);
        }
        EXPECT_TRUE(r.reachedEnd);
        EXPECT_TRUE(r.stood);
        EXPECT_EQ(r.sentAfterEnd, 0);
        EXPECT_EQ(r.stagesAfterEnd, 0);
        EXPECT_EQ(r.highestAfterEnd, static_cast<int32_t>(theRoad.size()));
        EXPECT_EQ(r.sceneAfterEnd, "ThroneRoom");
    }
}

TEST(Road, TheEndOfTheRoadHoldsThePartyWhateverTheSeed) {
    // Seeds on which the last body walking off used to take the party on through the exit.
    for (uint64_t seed : {1, 4, 7, 9, 12}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        enginetest::ScratchDir scratch("end" + std::to_string(seed));
        Road road(scratch.path, seed);
        RoadRun r = road.play(0.2, "ThroneRoom", 11);
        ASSERT_EQ(r.stages.size(), 1u);
        EXPECT_EQ(r.stages[0].bosses, 1);
        EXPECT_TRUE(r.reachedEnd);
        EXPECT_TRUE(r.stood);
        EXPECT_EQ(r.sentAfterEnd, 0);
        EXPECT_EQ(r.stagesAfterEnd, 0);
        EXPECT_EQ(r.highestAfterEnd, 11);
        EXPECT_EQ(r.sceneAfterEnd, "ThroneRoom");
    }
}

} // namespace
