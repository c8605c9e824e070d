// The four prisoners met on the road, through the real scenes: each is freed once, its note opens,
// its vendor opens in town (or the wizard comes to it), its request line goes from the leader panel,
// the wave skip of its stage becomes possible, and its cell stays empty after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/fixture.h"
#include "combat/enemy.h"
#include "combat/mob2.h"
#include "combat/next_scene.h"
#include "combat/prisoners.h"
#include "combat/rescue_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "engine/presentation.h"
#include "meta/button_test.h"
#include "scenes/road_scenes.h"
#include "scenes/screen_layout.h"
#include "town_game.h"

namespace {

using towntest::kFightTap;
using towntest::TownGame;

struct Prison {
    int n;
    const char* stage;     // where the prisoner waits
    const char* skipStage; // whose wave skip the rescue opens
    const char* file;      // the prisoner's own file
    engine::Ref<engine::GameObject> RescueManager::*townObject;
    engine::Ref<engine::GameObject> LeaderManager::*requestLine;
};

const Prison kPrisons[] = {
    {1, "OutoftheGates", "FartherDowntheRoad", "/SaveVXVendors.dat", &RescueManager::blacksmithClosed,
     &LeaderManager::blacksmithReq},
    {2, "FartherDowntheRoad", "EdgeoftheForest", "/SaveVXVendors2.dat", &RescueManager::alchemistClosed,
     &LeaderManager::alchemyReq},
    {3, "IntotheSwamp", "LeavingtheSwamp", "/SaveVXVendors3.dat", &RescueManager::artificerClosed,
     &LeaderManager::artificerReq},
    {4, "CastleFloor3", "CastleFloor4", "/SaveVXVendors4.dat", &RescueManager::wizardClosed,
     &LeaderManager::request},
};

// Kills paid by one wave-skip roll that always succeeds, in the stage named.
int32_t skipKills(TownGame& g, const std::string& stage) {
    g.goTo(stage);
    g.the<Mob2>().waveSkipChance = 100;
    auto& kcm = g.the<KillCountManager>();
    const int32_t before = kcm.killCount;
    g.the<NextScene>().WaveSkipCalc();
    return kcm.killCount - before;
}

TEST(Rescue, MeetingEachPrisonerFreesItOnceAndOpensWhatItKeeps) {
    for (const Prison& p : kPrisons) {
        SCOPED_TRACE(p.stage);
        enginetest::ScratchDir scratch{"rescue"};
        const std::filesystem::path dir = scratch.path;
        TownGame g(dir);
        RescueManager& rm = g.the<RescueManager>();
        EXPECT_EQ((rm.*p.townObject)->activeSelf(), p.n != 4) << "a closed cover, or no wizard yet";
        g.play(2); // member 2 leads: the wave skip rolls
        EXPECT_EQ(skipKills(g, p.skipStage), 0) << "no skip while the prisoner is held";

        g.goTo(p.stage);
        RoadPrisoner* prisoner = findPrisoner(g.world, p.n);
        ASSERT_NE(prisoner, nullptr);
        EXPECT_TRUE(prisoner->prisoner->activeSelf());
        g.writes.clear();
        ASSERT_TRUE(g.playUntil([&] { return rm.rescued(p.n); }, 60)) << "the party meets the prisoner";
        // The vendors' file first, then the prisoner's own; the note opens.
        std::vector<std::string> vendorWrites;
        for (const std::string& f : g.writes)
            if (f.find("Vendors") != std::string::npos) vendorWrites.push_back(f);
        EXPECT_EQ(vendorWrites, (std::vector<std::string>{"/SaveVXUnlockedVendors.dat", p.file}));
        EXPECT_EQ(rm.RMAnim[static_cast<size_t>(p.n - 1)]->triggerCount("Open"), 1u);
        EXPECT_TRUE(prisoner->saved);
        EXPECT_FALSE(prisoner->prisoner->activeSelf());
        EXPECT_TRUE(prisoner->prisonerCell->activeSelf());
        EXPECT_FALSE((rm.*p.townObject)->activeSelf());
        // The steady taps close the note; the cell passes the party without a second rescue.
        g.playUntil([] { return false; }, 6);
        EXPECT_FALSE(TownGame::opened(rm.RMAnim[static_cast<size_t>(p.n - 1)]));
        EXPECT_EQ(rm.RMAnim[static_cast<size_t>(p.n - 1)]->triggerCount("Open"), 1u);
        EXPECT_EQ(g.writesOf(p.file), 1u);

        EXPECT_EQ(skipKills(g, p.skipStage), 29) << "the skip of its stage is open";
        g.goTo("OutoftheGates");
        g.backToTown();
        // In town: the vendor's cover stays off (the wizard stands there), its request line is gone.
        EXPECT_EQ((rm.*p.townObject)->activeSelf(), p.n == 4);
        EXPECT_FALSE((g.the<LeaderManager>().*p.requestLine)->activeSelf());
        EXPECT_EQ(g.world.findButton("OpenPortalMenu") != nullptr, p.n == 4)
            << "the wizard offers his portal";
    }
}

// The blacksmith's note opens over a fight: the player's taps on the enemies before the party do
// not reach its button, which stands above them; once the note has been shown a moment, a tap anywhere
// beside it closes it and the fight goes on. Back in town, his rescue has opened the gauntlet too.
TEST(Rescue, TheNoteStandsClearOfTheFightAndATapBesideItClosesItOnceRead) {
    TownGame g(enginetest::freshDir("rescue-note"));
    RescueManager& rm = g.the<RescueManager>();
    auto& sc = g.the<SceneChange>();
    ASSERT_TRUE(g.press("BOMPlayOpen"));
    EXPECT_FALSE(TownGame::opened(sc.anim[SceneChange::BOMPlayAnim])) << "the bridge waits for the blacksmith";
    g.play(1);
    ASSERT_TRUE(g.playUntil([&] { return rm.rescued(1); }, 120));
    g.run.frames(1);
    const auto& note = rm.RMAnim[0];
    ASSERT_TRUE(TownGame::opened(note));
    engine::Button* onward = g.world.findButton("RescueNoteClose");
    ASSERT_NE(onward, nullptr);
    EXPECT_LT(engine::canvasRect(onward->gameObject()).y + engine::canvasRect(onward->gameObject()).h,
              scenes::layout::kFightTop);
    for (float y : {650.0f, 760.0f, 900.0f}) {
        g.run.tap({360, y});
        g.run.frames(3);
    }
    EXPECT_TRUE(TownGame::opened(note)) << "taps in its first moment are eaten";
    g.run.run(1.5);
    g.run.tap(kFightTap);
    g.run.run(0.5);
    EXPECT_FALSE(TownGame::opened(note)) << "a tap beside the note, once read, closes it";
    // The fight goes on, and the heads of all it brings, up to the stage's boss, stand below the
    // note's button.
    auto& kcm = g.the<KillCountManager>();
    const int32_t kills = kcm.killCount;
    float highestHead = 1280;
    bool bossMet = false;
    g.playUntil(
        [&] {
            for (Enemy* e : g.world.findObjectsOfType<Enemy>()) {
                if (!e->playerFound) continue;
                const engine::GameObject& o = e->gameObject();
                const engine::Vec2 head{0, o.get<engine::Sprite>()->size.y / 2};
                highestHead = std::min(highestHead, g.world.camera().worldToCanvas(o.position() + head).y);
                bossMet = bossMet || o.tag == "Boss";
            }
            return bossMet;
        },
        240);
    EXPECT_GT(kcm.killCount, kills) << "the fight goes on";
    EXPECT_TRUE(bossMet);
    EXPECT_GE(highestHead, scenes::layout::kFightTop);

    g.backToTown();
    ASSERT_TRUE(g.press("BOMPlayOpen"));
    EXPECT_TRUE(TownGame::opened(sc.anim[SceneChange::BOMPlayAnim])) << "his rescue opens the bridge";
}

TEST(Rescue, ARestartKeepsTheCellEmptyAndTheVendorOpen) {
    enginetest::ScratchDir scratch{"rescue-restart"};
    const std::filesystem::path dir = scratch.path;
    {
        TownGame g(dir);
        g.play(1);
        ASSERT_TRUE(g.playUntil([&] { return g.the<RescueManager>().rescued(1); }, 60));
        g.world.notifyQuit();
    }
    TownGame g(dir);
    RescueManager& rm = g.the<RescueManager>();
    EXPECT_TRUE(rm.rescued(1));
    EXPECT_FALSE(rm.blacksmithClosed->activeSelf());
    EXPECT_FALSE(g.the<LeaderManager>().blacksmithReq->activeSelf());
    // The leader came back with the files: play starts the run at once, in the stage it was left in.
    ASSERT_TRUE(g.run.press("OpenLeaderSelection"));
    ASSERT_TRUE(g.until("OutoftheGates"));
    g.run.frames(2);
    RoadPrisoner* prisoner = findPrisoner(g.world, 1);
    ASSERT_NE(prisoner, nullptr);
    EXPECT_TRUE(prisoner->saved);
    EXPECT_FALSE(prisoner->prisoner->activeSelf());
    EXPECT_TRUE(prisoner->prisonerCell->activeSelf());
    // The road carries the cell past the party.
    const float at = prisoner->gameObject().position().x;
    ASSERT_TRUE(g.playUntil([&] { return prisoner->gameObject().position().x < at - 14; }, 60));
    EXPECT_EQ(rm.RMAnim[0]->triggerCount("Open"), 0u) << "the party passes the empty cell";
}

TEST(Rescue, TheDevelopersLockClosesTheTownAgainButLeavesTheCells) {
    enginetest::ScratchDir scratch{"rescue-debug"};
    const std::filesystem::path dir = scratch.path;
    TownGame g(dir);
    RescueManager& rm = g.the<RescueManager>();
    rm.DebugVendorsUnlocked();
    g.run.frames(2);
    EXPECT_FALSE(rm.blacksmithClosed->activeSelf());
    EXPECT_FALSE(rm.artificerClosed->activeSelf());
    EXPECT_TRUE(rm.wizardClosed->activeSelf());
    rm.DebugVendorsLocked();
    g.run.frames(2);
    EXPECT_TRUE(rm.blacksmithClosed->activeSelf());
    EXPECT_TRUE(rm.alchemistClosed->activeSelf());
    EXPECT_TRUE(rm.artificerClosed->activeSelf());
    EXPECT_FALSE(rm.wizardClosed->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveVXVendors.dat"))
        << "the road's files are the prisoners' own";
}

// The stalls in town: a closed cover takes the tap; a freed vendor's stall opens its panel; with a
// leader chosen, the stall starts the run instead.
TEST(Rescue, AClosedStallTakesTheTapAndAnOpenOneOpensItsPanel) {
    struct Stall {
        int n;
        engine::Vec2 at;
        engine::Ref<engine::Animator> buttonTest::*panel;
    };
    using scenes::layout::Entrance;
    const Stall stalls[] = {{1, scenes::layout::entrance(Entrance::Blacksmith).pos, &buttonTest::shopBGSlide},
                            {2, scenes::layout::entrance(Entrance::Alchemist).pos, &buttonTest::upgradeBGSlide},
                            {3, scenes::layout::entrance(Entrance::Artificer).pos, &buttonTest::relicBGSlide}};
    for (const Stall& s : stalls) {
        SCOPED_TRACE(s.n);
        enginetest::ScratchDir scratch{"stalls"};
        TownGame g(scratch.path);
        buttonTest& panels = g.the<buttonTest>();
        g.run.tap(s.at);
        g.run.run(0.5);
        EXPECT_FALSE(TownGame::opened(panels.*s.panel)) << "closed";
        g.the<RescueManager>().prisonerRescued[static_cast<size_t>(s.n - 1)] = true;
        g.run.frames(2);
        g.run.tap(s.at);
        g.run.run(0.5);
        EXPECT_TRUE(TownGame::opened(panels.*s.panel)) << "open";
        (panels.*s.panel)->setTrigger(s.n == 3 ? "relicClose" : "close");
        g.run.run(0.5);
        // A leader restored from the leaders file: the panel is closed and the choice stands.
        g.the<LeaderManager>().MobSelection(3);
        g.run.tap(s.at);
        EXPECT_TRUE(g.until("OutoftheGates", 3)) << "the chosen run starts";
        EXPECT_FALSE(TownGame::opened(panels.*s.panel));
    }
}

// Each prisoner waits on its own stage, short of the stage's exit, so a first run meets it.
TEST(Rescue, EachPrisonerStandsOnItsStageBeforeTheExit) {
    int found[5] = {};
    for (const scenes::StageSpec& s : scenes::theRoad()) {
        if (s.prisoner == 0) continue;
        SCOPED_TRACE(s.name);
        ++found[s.prisoner];
        EXPECT_STREQ(s.name.c_str(), kPrisons[s.prisoner - 1].stage);
        EXPECT_GT(s.prisonerDistance, 0.0f);
        EXPECT_LT(s.prisonerDistance, s.exitDistance);
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(found[n], 1) << "prisoner " << n;
}

} // namespace
