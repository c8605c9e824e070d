// A run through the real scenes: the splash screens, the town, the road's stages and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/fixture.h"
#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob5.h"
#include "combat/next_scene.h"
#include "combat/party_member.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/stage_manager.h"
#include "engine/headless.h"
#include "persistence/save_binding.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/ui_kit.h"
#include "support/headless_game.h"

namespace {

// Tests open a second Game on the same directory to play a restart, and give each loop case a
// directory of its own so that no save reaches the next case.
struct Game : support::HeadlessGame {
    explicit Game(const std::filesystem::path& dir) : HeadlessGame(engine::Platform::headless(dir, 3)) {}
    // Loads the town directly, past the splash screens. Whatever an earlier game left in the
    // directory is in place after the half second, so the restart tests read the resumed state
    // right after this call.
    void intoTown() {
        world.loadScene("InTown");
        run.run(0.5);
    }
    // From the town onto the road under member 1, and straight on to the throne room.
    void toTheThroneRoom() {
        // A failed ASSERT in this helper leaves only the helper, not the test that called it. The
        // throne room is loaded by name, so no stage exits are touched on the way; a test that
        // needs a certain stage number sets it afterwards.
        intoTown();
        play(1);
        world.loadScene("ThroneRoom");
        ASSERT_TRUE(until("ThroneRoom", 1));
        run.frames(2);
    }
};

// The regular enemy standing in front of the party, if any.
Enemy* foughtEnemy(engine::World& w) {
    // The tag keeps out foes tagged otherwise, and isDead keeps out a felled enemy whose object is
    // still in the scene.
    for (Enemy* e : w.findObjectsOfType<Enemy>())
        if (e->gameObject().tag == "Enemy" && e->playerFound && !e->isDead) return e;
    // Null is the normal answer between fights, so the tests poll this through runUntil rather
    // than call it once.
    return nullptr;
}

// The base class is built before its members, so `dir` is ready when the game opens on it. In the
// tests that open `Game g(dir)` this member shares the directory but loads no scene.
struct RunFlow : enginetest::WorldFixture {
    Game game{dir};
};

// The checks bracket each change of scene: the first falls between 5.4 and 5.6 seconds after the
// start, the second between 16.4 and 16.7.
TEST_F(RunFlow, StartUpShowsBothSplashScreensAndLandsInTown) {
    game.world.loadScene(scenes::kStartScene);
    game.run.run(5.4);
    EXPECT_EQ(game.world.activeSceneName(), "SplashScreen");
    game.run.run(0.2);
    EXPECT_EQ(game.world.activeSceneName(), "GameSplashScreen");
    EXPECT_FALSE(game.world.findButton("OpenLeaderSelection")); // no way to skip ahead
    game.run.run(10.8);
    EXPECT_EQ(game.world.activeSceneName(), "GameSplashScreen");
    game.run.run(0.3);
    EXPECT_EQ(game.world.activeSceneName(), "InTown");
}

// The fade is bracketed too: 1.3 seconds after the press the town is still the active scene, and
// within another half second the first stage is.
TEST_F(RunFlow, PlayFadesIntoTheFirstStageAtStageOneAndEachExitCountsOnce) {
    game.intoTown();
    ASSERT_TRUE(game.press("OpenLeaderSelection"));
    ASSERT_TRUE(game.press("Mob1Selection"));
    ASSERT_TRUE(game.run.press("PlayGame"));
    EXPECT_EQ(game.the<SceneChange>().anim[SceneChange::transition]->lastTrigger(), "end");
    game.run.run(1.3);
    EXPECT_EQ(game.world.activeSceneName(), "InTown");
    ASSERT_TRUE(game.until("OutoftheGates", 0.5));
    game.run.frames(2);
    EXPECT_EQ(game.the<StageManager>().stageNum, 1);
    EXPECT_EQ(game.the<SceneChange>().sceneName, "OutoftheGates");

    // The party touches the exit twice: one stage, one completed wave, the next scene.
    auto& exit = game.the<NextScene>();
    // The party's members and the managers are held by reference across scene changes in these
    // tests, while NextScene belongs to a road scene and is fetched again after each change.
    auto& mob = game.the<Mob>();
    exit.onContactBegin(mob.gameObject());
    // No frame runs between the two contacts, so the exit has to remember the first one itself; it
    // cannot rely on the scene change having begun.
    exit.onContactBegin(mob.gameObject());
    ASSERT_TRUE(game.until("FartherDowntheRoad", 2));
    game.run.frames(2);
    EXPECT_EQ(game.the<StageManager>().stageNum, 2);
    EXPECT_EQ(game.the<StageManager>().highestStage, 2);
    EXPECT_EQ(game.the<SceneChange>().tally().waveScore, 1);
}

// Both ways home pay the same relics and clear the same run state. They differ in RTTScore alone,
// which starts at 0 in the case's fresh directory and goes to 1 only through the menu.
TEST_F(RunFlow, ReturningToTownPaysTheRunsRelicsAndOnlyTheMenuCountsTheReturn) {
    struct Case {
        bool byMenu;
        int32_t rttScore;
    };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.byMenu ? "menu" : "dread");
        enginetest::ScratchDir own{c.byMenu ? "menu" : "dread"};
        Game g(own.path);
        g.intoTown();
        g.play(5);
        auto& kcm = g.the<KillCountManager>();
        auto& cm = g.the<CurrencyManager>();
        kcm.killCount = 40;
        g.the<Mob>().endOfTheRoadCheck = true; // sent home while standing at the end of the road
        double before = cm.wallet().currentRelic;
        // The expected pay comes from the game's own formula, so the test checks that the amount
        // is paid, not how it is worked out. The later check that it is above 0 keeps the case
        // from passing with nothing paid.
        int32_t expected = CurrencyManager::runRelics(40, 0, std::nullopt);
        if (c.byMenu) {
            ASSERT_TRUE(g.press("OpenRTTMenu"));
            ASSERT_TRUE(g.run.press("ReturntoTown"));
        } else {
            // Called directly, without the return menu, as the way home that must leave RTTScore
            // alone.
            g.the<SceneChange>().DreadReturntoTown();
        }
        ASSERT_TRUE(g.until("InTown", 2));
        EXPECT_DOUBLE_EQ(cm.wallet().currentRelic, before + expected);
        EXPECT_GT(expected, 0);
        // The kills have been turned into relics, so they must be gone before the next run adds
        // its own.
        EXPECT_EQ(kcm.killCount, 0);
        EXPECT_EQ(g.the<StageManager>().stageNum, 0);
        EXPECT_EQ(g.the<SceneChange>().RTTScore, c.rttScore);
        EXPECT_FALSE(g.the<Mob>().endOfTheRoadCheck) << "the next run's spawner must not stay stopped";
        EXPECT_FALSE(g.the<LeaderManager>().anyLeader());
        g.run.run(0.5);
        EXPECT_TRUE(g.world.findButton("OpenLeaderSelection"));
        EXPECT_FALSE(g.world.findButton("ReturntoTown")); // the menu closed with the road
    }
}

// mobScore counts from 0, so slot 2 is member 3, the one play(3) chose.
TEST_F(RunFlow, TheSameLeaderCountsOnceOverTwoRunStarts) {
    game.intoTown();
    game.play(3);
    game.the<SceneChange>().PlayGame(); // a second start without going back to town
    game.run.run(2);
    EXPECT_EQ(game.the<SceneChange>().mobScore[2], 1);
}

// The run begins in the first road scene whatever the stage number. With a best of 12 it starts as
// stage 11, and the first exit then leads to FartherDowntheRoad as stage 12.
TEST_F(RunFlow, ThePortalStartsTheRunAtTheStageBeforeTheBestInTheFirstRoadScene) {
    struct Case {
        int32_t best;
        int32_t stage;
    };
    // A best of 0 gives -1, which the first stage's exit raises to 1.
    for (Case c : {Case{30, 29}, Case{12, 11}, Case{0, 1}}) {
        SCOPED_TRACE(c.best);
        enginetest::ScratchDir own{"portal" + std::to_string(c.best)};
        Game g(own.path);
        g.intoTown();
        // The wizard, freed, stands in town with his portal.
        g.the<RescueManager>().prisonerRescued[3] = true;
        // The flag is set by hand, so the town needs frames to notice it before the portal's
        // button can be pressed.
        g.run.frames(2);
        // Set before the run starts, because the starting stage is derived from it.
        g.the<StageManager>().highestStage = c.best;
        ASSERT_TRUE(g.press("OpenPortalMenu"));
        ASSERT_TRUE(g.press("OnOff"));
        ASSERT_TRUE(g.press("ClosePortalMenu"));
        // OnOff flips a toggle, so this confirms that the single press left it on; with it off the
        // run would not test the portal at all.
        EXPECT_TRUE(g.the<WaveStartManager>().portalToggle);
        ASSERT_TRUE(g.press("OpenLeaderSelection"));
        ASSERT_TRUE(g.press("Mob1Selection"));
        ASSERT_TRUE(g.run.press("PlayGame"));
        ASSERT_TRUE(g.until("OutoftheGates"));
        g.run.frames(2);
        EXPECT_EQ(g.the<StageManager>().stageNum, c.stage);
        EXPECT_EQ(g.the<StageManager>().stageText->text, std::to_string(c.stage));
        // The road goes on from there, a stage at a time.
        g.the<NextScene>().onContactBegin(g.the<Mob>().gameObject());
        ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
        g.run.frames(2);
        EXPECT_EQ(g.the<StageManager>().stageNum, c.stage + 1);
    }
}

// Starting over goes back to the first road scene but is still the same run. The stage number
// therefore stays at 11 instead of falling to 1, and the 240 kills stay uncollected until the
// party goes home.
TEST_F(RunFlow, StartingOverAtTheEndOfTheRoadKeepsTheStageNumberAndTheKills) {
    game.toTheThroneRoom();
    game.the<StageManager>().stageNum = 11;
    game.the<KillCountManager>().killCount = 240;
    // Member 1 walks up to the end of the road: its panel offers to start over.
    auto& mob = game.the<Mob>();
    engine::GameObject* end = game.world.findWithTag("EndoftheRoad");
    ASSERT_NE(end, nullptr);
    // The contact is made by hand, which spares the test the throne room's fights.
    mob.onContactBegin(*end);
    ASSERT_TRUE(mob.endOfTheRoadCheck);
    game.run.run(2.0); // its buttons take presses a moment after it opened
    ASSERT_TRUE(game.press("StartOver"));
    ASSERT_TRUE(game.until("OutoftheGates", 2));
    game.run.frames(2);
    // The gate again, as stage 11; the next stage is 12.
    EXPECT_EQ(game.the<StageManager>().stageNum, 11);
    EXPECT_EQ(game.the<StageManager>().stageText->text, "11");
    EXPECT_EQ(game.the<KillCountManager>().killCount, 240);
    // The flag must be cleared on this way out as well as on the way home, since the spawner stays
    // stopped while it is set.
    EXPECT_FALSE(mob.endOfTheRoadCheck);
    game.the<NextScene>().onContactBegin(mob.gameObject());
    ASSERT_TRUE(game.until("FartherDowntheRoad", 2));
    game.run.frames(2);
    EXPECT_EQ(game.the<StageManager>().stageNum, 12);
}

// The party walks up to the end while the player still taps at the throne room's last fight, and
// taps on: the end of the road's panel opens there and stays open, wherever those taps land (where its
// buttons used to stand among them). A way home from the end takes the panel along, so the next run's
// fights take their taps.
TEST_F(RunFlow, TheEndOfTheRoadsPanelOpensAtTheEndWhateverTheFightsTapsHit) {
    // The 600 seconds of game time are the loop's only bound if the party never reaches the end;
    // reachedAt then stays at -1 and the check after the loop reports it.
    game.toTheThroneRoom();
    // A party that fells each enemy with a tap or two.
    for (PartyMember* m : game.world.findObjectsOfType<PartyMember>())
        m->totalDmg = m->mobDmg = 400;
    auto& mob = game.the<Mob>();
    auto& sc = game.the<SceneChange>();
    // Reads the animator each time it is called, so the same lambda serves for the panel open at
    // the end of the road and closed in town.
    auto panelOpen = [&] { return sc.anim[SceneChange::endOfTheRoad]->state() == scenes::ui::kOpenedState; };
    // Canvas positions spread over the fight and the area around it. The loop cycles through them,
    // so that every one is also hit after the panel has opened.
    const engine::Vec2 spots[] = {{250, 780}, {480, 780}, {360, 700}, {150, 900}, {600, 1000}, {360, 640}};
    double reachedAt = -1;
    for (size_t i = 0; game.world.time() < 600; ++i) {
        game.run.tap(spots[i % std::size(spots)]);
        // The runner's step is taken off to allow for the one the tap itself uses, which keeps the
        // taps five a second.
        game.run.run(0.2 - game.run.stepSeconds());
        // Latched on the first pass that sees the flag, so the times below count from the arrival
        // and not from the latest tap.
        if (mob.endOfTheRoadCheck && reachedAt < 0) reachedAt = game.world.time();
        if (reachedAt < 0) continue;
        // Checked from the very pass in which the end is reached, then after each tap for just
        // over five seconds. That is about 25 taps, or some four on each of the six spots.
        ASSERT_TRUE(panelOpen()) << game.world.time() - reachedAt << " s after the end was reached";
        if (game.world.time() - reachedAt > 5) break;
    }
    ASSERT_GE(reachedAt, 0) << "the party reached the end";
    EXPECT_TRUE(game.world.findButton("StartOver"));
    EXPECT_TRUE(game.world.findButton("EndoftheRoadClose"));

    // Sent home from there by the dread bar: the panel goes with the road.
    sc.DreadReturntoTown();
    ASSERT_TRUE(game.until("InTown"));
    game.run.run(0.5);
    EXPECT_FALSE(panelOpen());
    game.play(1);
    ASSERT_TRUE(game.run.runUntil([&] { return foughtEnemy(game.world) != nullptr; }, 30));
    // Read right before the tap, so that the drop is measured from there. The tap goes to one of
    // the spots used while the panel was up, where a panel left open could still catch it.
    const float health = enemyHealth(game.world);
    game.run.tap(spots[2]);
    game.run.frames(2);
    EXPECT_LT(enemyHealth(game.world), health) << "the next run's first tap strikes";
}

// The inner scope closes the first game after its quit, so the second one has nothing but the
// saved files to start from.
TEST_F(RunFlow, ARunQuitOnTheRoadResumesInItsStageAfterARestart) {
    {
        Game g(dir);
        g.intoTown();
        g.play(2);
        g.the<NextScene>().onContactBegin(g.the<Mob>().gameObject());
        ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
        g.run.frames(2);
        g.world.notifyQuit();
    }
    Game g(dir);
    g.intoTown();
    // sceneName holds the resume point and not the scene on show: the town is active here, yet the
    // name is still the road scene where the run stopped.
    EXPECT_EQ(g.the<SceneChange>().sceneName, "FartherDowntheRoad");
    EXPECT_EQ(g.the<StageManager>().stageNum, 2);
    // Slot 1 is member 2, the leader play(2) chose before the quit.
    EXPECT_TRUE(g.the<LeaderManager>().mobBuff[1]);
    EXPECT_TRUE(g.the<LeaderManager>().leaderSaved);
    EXPECT_TRUE(g.the<LeaderManager>().mobEquippedCrown[1]->activeSelf());
    // The leader came back with the save: play starts the run at once, in the stage it left.
    ASSERT_TRUE(g.run.press("OpenLeaderSelection"));
    ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
}

// The risk is the town's own save: quitting or pausing there writes the records again, and must
// not put the town in place of the waiting road scene.
TEST_F(RunFlow, TheResumePointOfAnInterruptedRunSurvivesAVisitToTheTown) {
    // What the player does in town before quitting again, without resuming the run.
    const std::vector<std::string> visits = {"quit", "pause and quit", "three restarts"};
    for (const std::string& visit : visits) {
        SCOPED_TRACE(visit);
        enginetest::ScratchDir own{"resume"};
        const std::filesystem::path d = own.path;
        {
            Game g(d);
            g.intoTown();
            g.play(1);
            g.the<NextScene>().onContactBegin(g.the<Mob>().gameObject());
            ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
            g.run.frames(2);
            g.world.notifyQuit(); // quit on the road
        }
        // With "three restarts" the directory sees five games in all: the one that quit on the
        // road, three that only visit the town, and the one that resumes.
        for (int restart = 0; restart < (visit == "three restarts" ? 3 : 1); ++restart) {
            Game g(d);
            g.intoTown();
            g.run.run(5);
            if (visit == "pause and quit") {
                g.world.notifyPause(true);
                g.world.notifyPause(false);
            }
            g.world.notifyQuit(); // the town's save sweep
        }
        Game g(d);
        g.intoTown();
        EXPECT_EQ(g.the<SceneChange>().sceneName, "FartherDowntheRoad");
        ASSERT_TRUE(g.run.press("OpenLeaderSelection"));
        ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
        g.run.frames(2);
        EXPECT_EQ(g.the<StageManager>().stageNum, 2);
        // The game is still open when its directory is removed, so its pending writes are finished
        // first; one that came later could fail or leave files behind for the next pass.
        g.world.files().drainWrites();
        std::filesystem::remove_all(d);
    }
}

TEST_F(RunFlow, TheFreedWizardStandsInTownWithHisPortalWhileAnInterruptedRunWaits) {
    {
        Game g(dir);
        g.intoTown();
        // PrisonerSaved counts from 1 while prisonerRescued counts from 0, so this is the prisoner
        // that the portal test frees through slot 3.
        g.the<RescueManager>().PrisonerSaved(4);
        g.play(2);
        g.the<NextScene>().onContactBegin(g.the<Mob>().gameObject());
        ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
        g.run.frames(2);
        g.world.notifyQuit(); // quit on the road
    }
    Game g(dir);
    g.intoTown();
    // A precondition: without a waiting run the checks below would show only an ordinary visit to
    // the town.
    ASSERT_EQ(g.the<SceneChange>().sceneName, "FartherDowntheRoad") << "the resume point waits";
    EXPECT_TRUE(g.the<RescueManager>().wizardClosed->activeInHierarchy());
    ASSERT_TRUE(g.press("OpenPortalMenu")) << "his Portal answers";
    ASSERT_TRUE(g.press("ClosePortalMenu"));
    // The run still resumes where it stopped, and the wizard stays in town when it does.
    ASSERT_TRUE(g.run.press("OpenLeaderSelection"));
    ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
    g.run.run(0.5);
    EXPECT_EQ(g.the<StageManager>().stageNum, 2);
    EXPECT_FALSE(g.world.findButton("OpenPortalMenu")) << "he stays in town";
}

// The counterpart of the resume tests. A run that came home leaves the town as its saved scene, so
// the next play starts at stage 1 instead of resuming at stage 2.
TEST_F(RunFlow, AfterTheRunComesHomeTheNextOneStartsAtTheGate) {
    {
        Game g(dir);
        g.intoTown();
        g.play(1);
        g.the<NextScene>().onContactBegin(g.the<Mob>().gameObject());
        ASSERT_TRUE(g.until("FartherDowntheRoad", 2));
        ASSERT_TRUE(g.press("OpenRTTMenu"));
        ASSERT_TRUE(g.press("ReturntoTown"));
        ASSERT_TRUE(g.until("InTown", 2));
        g.world.notifyQuit();
    }
    Game g(dir);
    g.intoTown();
    EXPECT_EQ(g.the<SceneChange>().sceneName, "InTown");
    g.play(1);
    EXPECT_EQ(g.the<StageManager>().stageNum, 1);
}

// The bridge refuses the skip even with the second prisoner freed, the forest's edge allows it
// only once he is, and DeepWoods does not ask for him.
TEST_F(RunFlow, TheWaveSkipWaitsForItsStagesCondition) {
    struct Case {
        const char* scene;
        bool prisoner2;
        bool skips;
    };
    const Case cases[] = {
        {"BridgeofMalevolence", true, false},
        {"EdgeoftheForest", false, false},
        {"EdgeoftheForest", true, true},
        {"DeepWoods", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.prisoner2 ? " freed" : ""));
        enginetest::ScratchDir own{"skip"};
        Game g(own.path);
        g.intoTown();
        g.play(2);
        g.world.loadScene(c.scene);
        ASSERT_TRUE(g.until(c.scene, 1));
        g.run.frames(2);
        g.the<RescueManager>().prisonerRescued[1] = c.prisoner2;
        // A chance of 100 takes the luck out, so a refused skip can only come from the stage's
        // condition.
        g.the<Mob2>().waveSkipChance = 100;
        auto& kcm = g.the<KillCountManager>();
        int32_t before = kcm.killCount;
        // No frame runs between the two readings of the kill count, so the difference of 29 or 0
        // is the skip's alone.
        g.the<NextScene>().WaveSkipCalc();
        EXPECT_EQ(kcm.killCount - before, c.skips ? 29 : 0);
    }
}

TEST_F(RunFlow, TheFirstKillsEssenceFliesToTheCollectionPointAndPays) {
    game.intoTown();
    game.play(1);
    Enemy* enemy = nullptr;
    // The lambda assigns the enemy it finds to the outer variable, so the taps below follow that
    // same enemy even when another one comes up.
    ASSERT_TRUE(game.run.runUntil([&] { return (enemy = foughtEnemy(game.world)) != nullptr; }, 20));
    for (int i = 0; i < 200 && !enemy->isDead; ++i)
        game.run.tap({360, 700});
    ASSERT_TRUE(enemy->isDead);
    auto& cm = game.the<CurrencyManager>();
    // The death itself pays nothing. The essence is credited when it arrives, which is why the
    // wallet is read once before the flight ends and again after it.
    EXPECT_EQ(cm.wallet().currentEssence, 0); // still on its way
    ASSERT_TRUE(game.run.runUntil([&] { return cm.wallet().currentEssence > 0; }, 5));
    // One pick-up: the stage's essence, shown, counted and saved.
    EXPECT_EQ(cm.wallet().currentEssence, static_cast<double>(cm.essToAdd));
    EXPECT_EQ(cm.wallet().essScore, static_cast<int32_t>(cm.essToAdd));
    EXPECT_EQ(cm.essenceText->text, "5");
    // Read back without a pause or a quit, which shows that the pick-up itself saved the wallet.
    auto saved = savegame::stored<CurrencyManager>(game.world);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentEssence, cm.wallet().currentEssence);
    game.run.run(2);
    EXPECT_EQ(cm.wallet().currentEssence, static_cast<double>(cm.essToAdd)); // and only once
}

TEST_F(RunFlow, AWaveSkipInTheLastHuntingModePaysTwentyKillsWithoutTheLeadersFactor) {
    game.intoTown();
    game.play(2);
    game.world.loadScene("DeepWoods");
    ASSERT_TRUE(game.until("DeepWoods", 1));
    game.run.frames(2);
    // Stage 4, 10 gold a kill, a 25% gold and 20% essence bonus: 25 gold and 12 essence a kill.
    game.the<StageManager>().stageNum = 4;
    // Slot 9 belongs to weapon 10, as WeaponEquip counts from 1.
    game.the<Mob>().wpGold[9] = 25;
    game.the<Mob>().wpEss[9] = 20;
    game.the<Mob>().WeaponEquip(10);
    // Slot 4 is the fifth hunting mode; activeHuntingMode gives the slot plus one.
    game.the<SceneChange>().huntingModeActive[4] = true;
    game.the<Mob2>().waveSkipChance = 100;
    auto& cm = game.the<CurrencyManager>();
    const double gold = cm.wallet().currentGold, essence = cm.wallet().currentEssence;
    const int32_t goldScore = cm.wallet().goldScore;
    game.the<NextScene>().WaveSkipCalc();
    // Twenty kills times 7.5 make 150 kills' worth: 25 x 150 = 3750 gold, and 12 x 150 = 1800
    // essence below. Any further factor for the leader would show up in both.
    EXPECT_FLOAT_EQ(cm.goldToAdd, 3750.0f);
    EXPECT_DOUBLE_EQ(cm.wallet().currentGold - gold, 3750.0);
    EXPECT_EQ(cm.wallet().goldScore - goldScore, 3750);
    EXPECT_DOUBLE_EQ(cm.wallet().currentEssence - essence, 12.0 * 20 * 7.5);
    ASSERT_TRUE(game.until("IntotheSwamp", 2));
}

TEST_F(RunFlow, OnTheRoadTheInterfaceLeavesTheFightOpenToTaps) {
    game.intoTown();
    game.play(1);
    Enemy* enemy = nullptr;
    ASSERT_TRUE(game.run.runUntil([&] { return (enemy = foughtEnemy(game.world)) != nullptr; }, 20));
    game.run.run(1); // the road's panels have slid in
    const engine::Camera& camera = game.world.camera();
    // The party from its last member to the fighting enemy, feet to heads.
    const float left = game.the<Mob5>().gameObject().position().x;
    const float right = enemy->gameObject().position().x;
    for (float x = left; x <= right; x += 0.25f) {
        for (float y : {-2.5f, -2.0f, -1.5f}) {
            // Taps and interface hits are measured on the canvas, while the party and the enemy
            // stand in world coordinates, so each point is converted first.
            engine::Vec2 at = camera.worldToCanvas({x, y});
            EXPECT_FALSE(game.world.pointerOverInterface(at)) << "at canvas " << at.x << "," << at.y;
        }
    }
    const float before = enemyHealth(game.world);
    // A free point is not yet a strike, so one real tap on the enemy completes the check.
    game.run.tap(camera.worldToCanvas(enemy->gameObject().position()));
    EXPECT_LT(enemyHealth(game.world), before);
}

// The winter road takes the best stage itself, 12 here, where the portal would start one lower at
// 11.
TEST_F(RunFlow, TheWinterRunStartsAtTheBestStageAndTheRecordKnowsIt) {
    game.intoTown();
    game.the<StageManager>().highestStage = 12;
    auto& sc = game.the<SceneChange>();
    sc.WinterTerrorlandPlayOpen();
    EXPECT_TRUE(sc.WTLPlayWindowOpen);
    sc.PlayWinterTerrorland();
    ASSERT_TRUE(game.until("WinterTerrorland", 2));
    game.run.frames(2);
    EXPECT_EQ(game.the<StageManager>().stageNum, 12);
    EXPECT_TRUE(sc.WTLPlay);
    // The record is read while the run is still on, so a game stopped at this moment would find
    // the winter run waiting.
    auto saved = savegame::stored<SceneChange>(game.world);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->WTLPlay);
    EXPECT_EQ(saved->sceneName, "WinterTerrorland");
    sc.DreadReturntoTown();
    ASSERT_TRUE(game.until("InTown", 2));
    EXPECT_FALSE(sc.WTLPlay);
    EXPECT_FALSE(sc.WTLPlayWindowOpen);
    // Coming home ends the winter run but leaves the best stage as it was.
    EXPECT_EQ(game.the<StageManager>().highestStage, 12);
}

// The contact has already started the change of scene when the skip comes half a second later. The
// skip still pays its 29 kills, but must not count a second wave or start a second change.
TEST_F(RunFlow, ASkipAfterTheExitWasTouchedCountsOneStage) {
    game.intoTown();
    game.play(2);
    game.the<Mob2>().DebugSkipChanceOn();
    auto& exit = game.the<NextScene>();
    exit.onContactBegin(game.the<Mob>().gameObject());
    game.run.run(0.5);
    exit.WaveSkipCalc();
    EXPECT_EQ(game.the<KillCountManager>().killCount, 29);
    ASSERT_TRUE(game.until("FartherDowntheRoad", 3));
    // A second change of scene would take a moment to show, so the test waits past the first
    // arrival before it checks that the party is still in the same stage.
    game.run.run(2);
    EXPECT_EQ(game.world.activeSceneName(), "FartherDowntheRoad");
    EXPECT_EQ(game.the<StageManager>().stageNum, 2);
    EXPECT_EQ(game.the<SceneChange>().tally().waveScore, 1);
    EXPECT_EQ(game.the<KillCountManager>().killCount, 29);
}

// Choosing another member moves the buff and both crowns, so no two members lead at once. The
// record follows each step: it is read back after the choice and again after the panel closes.
TEST_F(RunFlow, LeaderChoiceMovesAndClosingThePanelForgetsIt) {
    game.intoTown();
    ASSERT_TRUE(game.press("OpenLeaderSelection"));
    ASSERT_TRUE(game.press("Mob2Selection"));
    ASSERT_TRUE(game.press("Mob4Selection"));
    auto& lm = game.the<LeaderManager>();
    EXPECT_EQ(lm.leader(), 4);
    EXPECT_FALSE(lm.mobBuff[1]);
    EXPECT_TRUE(lm.mobCrown[3]->activeSelf());
    EXPECT_FALSE(lm.mobCrown[1]->activeSelf());
    EXPECT_TRUE(lm.mobEquippedCrown[3]->activeSelf());
    EXPECT_FALSE(lm.mobEquippedCrown[1]->activeSelf());
    auto saved = savegame::stored<LeaderManager>(game.world);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->mobBuff[3]);
    ASSERT_TRUE(game.press("CloseLeaderSelection"));
    EXPECT_FALSE(lm.anyLeader());
    EXPECT_FALSE(lm.playButton->activeSelf());
    saved = savegame::stored<LeaderManager>(game.world);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->mobBuff[3]);
}

TEST_F(RunFlow, OpeningTheReturnMenuAgainRefreshesTheRelicsButOpensItOnce) {
    game.intoTown();
    game.play(1);
    auto& sc = game.the<SceneChange>();
    auto& cm = game.the<CurrencyManager>();
    game.the<KillCountManager>().killCount = 40;
    ASSERT_TRUE(game.press("OpenRTTMenu"));
    const std::string first = cm.relicToAddText->text;
    game.the<KillCountManager>().killCount = 400;
    // Called directly while the menu is open. The relic text has to be worked out again for 400
    // kills, but the opening trigger must not fire a second time.
    sc.OpenRTTMenu();
    EXPECT_NE(cm.relicToAddText->text, first);
    EXPECT_EQ(sc.anim[SceneChange::RTTMenu]->triggerCount("RTTMenuOpen"), 1u);
    ASSERT_TRUE(game.press("CloseRTTMenu"));
    EXPECT_FALSE(sc.RTTBGOpened);
    ASSERT_TRUE(game.press("OpenRTTMenu"));
    EXPECT_EQ(sc.anim[SceneChange::RTTMenu]->triggerCount("RTTMenuOpen"), 2u);
}

// A scene with the scene flow, the hunting-mode panel and the statistics labels the record's load
// writes to, and nothing else.
void buildRecordScene(engine::World& w) {
    auto& root = w.create("Managers");
    // Each label is a child object with an empty text; the world owns it, and the managers only
    // point to it.
    auto label = [&](const std::string& name) { return &w.create(name, &root).add<engine::Text>(""); };
    auto& gsm = root.add<GameStatsManager>();
    gsm.wavesCompScore = label("Waves");
    for (int n = 1; n <= 5; ++n) gsm.mobScore[static_cast<size_t>(n - 1)] = label("Mob" + std::to_string(n));
    gsm.RTTScoreText = label("RTT");
    auto& hm = root.add<DifficultyMode>();
    // The order matters to the loop below: normal and pressed buttons alternate from index 0 to 9,
    // and the marker for the unlocked modes comes last at index 10. That index is even too, hence
    // the extra test for i < 10.
    engine::Ref<engine::GameObject>* looks[] = {
        &hm.mode[0], &hm.modePressed[0], &hm.mode[1], &hm.modePressed[1], &hm.mode[2],  &hm.modePressed[2],
        &hm.mode[3], &hm.modePressed[3], &hm.mode[4], &hm.modePressed[4], &hm.modeUnlocked};
    for (size_t i = 0; i < std::size(looks); ++i) {
        auto& o = w.create("Look" + std::to_string(i), &root);
        o.setActive(i % 2 == 0 && i < 10); // the normal buttons show, the pressed ones and the marker not
        *looks[i] = &o;
    }
    hm.enemyHealth = label("EnemyHealth");
    hm.gold = label("Gold");
    hm.ess = label("Ess");
    hm.huntingModeGoldText = label("GoldInfo");
    hm.huntingModeEssText = label("EssInfo");
    auto& sc = w.create("SceneChange", &root).add<SceneChange>();
    // Nothing else links these three objects, so the references are set by hand, in both
    // directions between the scene flow and the mode panel.
    sc.HM = &hm;
    hm.SC = &sc;
    gsm.SC = &sc;
}

// The same set of objects is registered under two scene names, so a sceneName of CastleGates after
// the load in InTown can only have come from the record.
TEST_F(RunFlow, TheSceneRecordBringsBackEveryFieldAndWhatTheyShow) {
    {
        engine::World w(engine::Platform::headless(dir, 1));
        w.registerScene("CastleGates", buildRecordScene);
        w.loadScene("CastleGates");
        engine::HeadlessRunner(w, 0.1f).frames(1);
        auto& sc = *w.findObjectOfType<SceneChange>();
        // The values differ from one another, so a field loaded into the wrong place would show.
        sc.tally().waveScore = 41;
        for (int n = 1; n <= 5; ++n)
            sc.mobScore[static_cast<size_t>(n - 1)] = 10 * n;
        sc.RTTScore = 6;
        sc.BOMTimer = 123.5f;
        sc.tally().BOMScore = 77;
        sc.huntingModeUnlocked = true;
        sc.huntingModeActive[3] = true;
        sc.WTLPlay = true;
        // Saved by a direct call, without a quit; the first world is gone before the second one
        // reads the file.
        sc.SaveSceneData();
    }
    engine::World w(engine::Platform::headless(dir, 1));
    w.registerScene("InTown", buildRecordScene);
    w.loadScene("InTown");
    engine::HeadlessRunner(w, 0.1f).frames(1);
    auto& sc = *w.findObjectOfType<SceneChange>();
    sc.LoadSceneData();
    EXPECT_EQ(sc.sceneName, "CastleGates"); // the scene that was active when it was saved
    EXPECT_EQ(sc.tally().waveScore, 41);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(sc.mobScore[static_cast<size_t>(n - 1)], 10 * n);
    EXPECT_EQ(sc.RTTScore, 6);
    EXPECT_FLOAT_EQ(sc.BOMTimer, 123.5f);
    EXPECT_EQ(sc.tally().BOMScore, 77);
    EXPECT_TRUE(sc.huntingModeUnlocked);
    // Slot 3 was set before the save, which makes it mode 4. The labels checked further down are
    // the ones for that mode.
    EXPECT_EQ(sc.activeHuntingMode(), 4);
    EXPECT_TRUE(sc.WTLPlay);

    auto& hm = *w.findObjectOfType<DifficultyMode>();
    EXPECT_TRUE(hm.modeUnlocked->activeSelf());
    EXPECT_FALSE(hm.mode[3]->activeSelf());
    EXPECT_TRUE(hm.modePressed[3]->activeSelf());
    // The neighbouring mode keeps its normal look, so the load presses only the button of the
    // active mode.
    EXPECT_TRUE(hm.mode[2]->activeSelf());
    EXPECT_FALSE(hm.modePressed[2]->activeSelf());
    EXPECT_EQ(hm.enemyHealth->text, "Enemy Health  x800%");
    EXPECT_EQ(hm.gold->text, "Gold Earned  x600%");
    EXPECT_EQ(hm.ess->text, "Ess Earned  x600%");
    EXPECT_EQ(hm.huntingModeGoldText->text, "Gold earned is 600X the defeated count.");
    EXPECT_EQ(hm.huntingModeEssText->text, "Ess earned is 300X the defeated count.");
    auto& gsm = *w.findObjectOfType<GameStatsManager>();
    engine::HeadlessRunner(w, 0.1f).frames(1); // the statistics read the tally and the run at the frame's end
    EXPECT_EQ(gsm.wavesCompScore->text, "41");
    EXPECT_EQ(gsm.mobScore[2]->text, "30");
    EXPECT_EQ(gsm.RTTScoreText->text, "6");
}

} // namespace
