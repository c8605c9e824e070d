/*
 * Gives the run code small steps on other objects. Functions that take a manager or member 1 act
 * on it directly, while those that take the world look the objects up on each call and pass over
 * missing ones. Writing a stage counter neither redraws its label nor saves it; the caller follows
 * with showStage and saveStageCounts.
 */
#include "runs/party.h"

#include <array>

#include "combat/damage_manager.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "meta/mix_levels.h"
#include "runs/difficulty_mode.h"
#include "runs/dread_bar.h"
#include "runs/next_scene.h"
#include "runs/scene_change.h"
#include "runs/seasonal_manager.h"
#include "runs/wave_start_manager.h"
#include "shared/scene_refs.h"
#include "town/armorer_manager.h"
#include "town/leader_manager.h"
#include "town/relic_upgrades.h"
#include "town/rescue_manager.h"

namespace party {
namespace {

// Keeps a reference that is already set and searches only for an empty one; when the search finds
// nothing, it stays empty.
template <class T> void findIfUnset(const engine::World& w, engine::Ref<T>& ref) {
    if (!ref) ref = w.findObjectOfType<T>();
}

// Member N stands at index N-1, and a missing member is null, so callers test each pointer.
std::array<PartyMember*, 5> members(engine::World& w) {
    return {w.findObjectOfType<Mob>(), w.findObjectOfType<Mob2>(), w.findObjectOfType<Mob3New>(),
            w.findObjectOfType<Mob4>(), w.findObjectOfType<Mob5>()};
}

} // namespace

// Unlike SceneChange's own findPeers, this leaves references that are already set alone, and it
// also looks for DB and HM.
void findPeers(SceneChange& sc) {
    const engine::World& w = sc.world();
    findIfUnset(w, sc.KCM);
    findIfUnset(w, sc.CM);
    findIfUnset(w, sc.SM);
    findIfUnset(w, sc.LM);
    findIfUnset(w, sc.RM);
    findIfUnset(w, sc.WSM);
    findIfUnset(w, sc.SE);
    findIfUnset(w, sc.sfx);
    findIfUnset(w, sc.armorer);
    findIfUnset(w, sc.RU);
    findIfUnset(w, sc.DM);
    findIfUnset(w, sc.GSM);
    findIfUnset(w, sc.seasonalManager);
    findIfUnset(w, sc.DB);
    findIfUnset(w, sc.HM);
    findIfUnset(w, sc.mob);
    findIfUnset(w, sc.mob2);
    findIfUnset(w, sc.mob3New);
    findIfUnset(w, sc.mob4);
    findIfUnset(w, sc.mob5);
    findIfUnset(w, sc.nextScene);
}

void findPeers(NextScene& exit) {
    const engine::World& w = exit.world();
    findIfUnset(w, exit.KCM);
    findIfUnset(w, exit.CM);
    findIfUnset(w, exit.SM);
    findIfUnset(w, exit.LM);
    findIfUnset(w, exit.SC);
    findIfUnset(w, exit.RM);
    findIfUnset(w, exit.SE);
    findIfUnset(w, exit.DB);
    findIfUnset(w, exit.mob);
    findIfUnset(w, exit.mob2);
    findIfUnset(w, exit.mob3New);
    findIfUnset(w, exit.mob4);
    findIfUnset(w, exit.mob5);
    // The screen fade lives with the interface, which the scene flow holds.
    if (exit.SC) {
        if (!exit.transition) exit.transition = exit.SC->transition;
        if (!exit.waveSkipTransition) exit.waveSkipTransition = exit.SC->waveSkipTransition;
    }
}

void setEnemyFound(Mob& mob, bool value) { mob.enemyFound = value; }
void setEnemyEngaged(Mob& mob, bool value) { mob.enemyEngaged = value; }

// Without clearEndOfTheRoad the flag keeps its value, and while it is set a stage exit ignores
// contact and rolls no skip.
void leaveRoad(Mob& mob, bool clearEndOfTheRoad) {
    mob.enemyEngaged = false;
    if (clearEndOfTheRoad) mob.endOfTheRoadCheck = false;
    mob.enemyFound = false;
}

void leaveEndOfTheRoad(Mob& mob) {
    mob.endOfTheRoadCheck = false;
    mob.enemyFound = false;
}

bool playthroughCompleted(const Mob& mob) { return mob.playthroughCompleted; }

// Sets only the animators' bool; member 1's own field, which RoadSlider reads, changes through
// setEnemyFound or setAllEnemyFound.
void setAnimatorEnemyFound(engine::World& world, bool value) {
    for (PartyMember* m : members(world))
        if (m) shared::setBool(m->mobAnim, "enemyFound", value);
}

void setAllEnemyFound(engine::World& world, bool value) {
    for (PartyMember* m : members(world))
        if (m) m->enemyFound = value;
}

// The pending calls are found by name, so the string has to match the name they were scheduled
// under.
void cancelAutoAttacks(engine::World& world) {
    for (PartyMember* m : members(world))
        if (m) m->cancelInvoke("AutoAttack");
}

// A missing member 2 gives 0, which a caller can't tell from a real chance of 0.
float waveSkipChance(engine::World& world) {
    Mob2* m = world.findObjectOfType<Mob2>();
    return m ? static_cast<float>(m->waveSkipChance) : 0.0f;
}

// Returns the counter itself, not a copy: assigning to the result changes the manager, and the
// reference is valid only while the manager exists.
int32_t& stageNum(StageManager& sm) { return sm.stageNum; }
int32_t& stageCounter(StageManager& sm) { return sm.stageCounter; }
int32_t& highestStage(StageManager& sm) { return sm.highestStage; }
void showStage(StageManager& sm, std::string text) { shared::setText(sm.stageText, std::move(text)); }
void addStage(StageManager& sm) { sm.AddStage(); }
void saveStageCounts(StageManager& sm) { sm.SaveStageCountData(); }

// Clears the run's count alone; killCountScore keeps its value.
void clearKillCount(KillCountManager& kcm) {
    kcm.killCount = 0;
    shared::setText(kcm.killCountText, "0");
}

// With 29 kills, a run count of 41 becomes 70 and killCountScore also grows by 29; only the run
// count is shown.
void addSkippedKills(KillCountManager& kcm, int32_t kills) {
    kcm.killCount += kills;
    kcm.killCountScore += kills;
    shared::setText(kcm.killCountText, std::to_string(kcm.killCount));
}

void setBossTriggerAmount(engine::World& world, int32_t amount) {
    if (auto* se = world.findObjectOfType<SpawnEnemies>()) se->bossTriggerAmount = amount;
}

void relicToAddCalc(CurrencyManager& cm) { cm.RelicToAddCalc(); }
void relicToAdd(CurrencyManager& cm) { cm.RelicToAdd(); }

void skipRewards(CurrencyManager& cm) {
    cm.SkipAddEssence();
    cm.SkipGoldToAdd();
}

void updateTotalDamage(DamageManager& dm) { dm.UpdateTotalMobDamage(); }

engine::Ref<engine::Text> wavesLabel(GameStatsManager& gsm) { return gsm.wavesCompScore; }

engine::Ref<engine::Text> leaderScoreLabel(GameStatsManager& gsm, int n) {
    // n has to be 1 to 5, so leader 3 reads index 2. The array holds pointers, so only the chosen
    // label's reference is copied.
    std::array<engine::Ref<engine::Text>*, 5> all = {&gsm.mob1Score, &gsm.mob2Score, &gsm.mob3Score, &gsm.mob4Score,
                                                     &gsm.mob5Score};
    return *all[static_cast<size_t>(n - 1)];
}

engine::Ref<engine::Text> rttScoreLabel(GameStatsManager& gsm) { return gsm.RTTScoreText; }

} // namespace party
