// What the scene flow and the stage exit touch of the party and of the run's counters, in one place:
// the members' fighting flags, the stage and kill counters, the relic payment and the statistics
// labels. Keeps the run code to the game's own steps.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "engine/world.h"

class SceneChange;
class NextScene;
class KillCountManager;
class CurrencyManager;
class StageManager;
class GameStatsManager;
class DamageManager;
class Mob;

namespace party {

// Fills every reference of the scene flow (and of a stage exit) that the scene left unset.
void findPeers(SceneChange& sc);
void findPeers(NextScene& exit);

// Member 1.
void setEnemyFound(Mob& mob, bool value);
void setEnemyEngaged(Mob& mob, bool value);
// Back in town: member 1 stops fighting and walking; `clearEndOfTheRoad` also lets the spawner go on.
void leaveRoad(Mob& mob, bool clearEndOfTheRoad);
// The road starts over: member 1 leaves the end of the road.
void leaveEndOfTheRoad(Mob& mob);
bool playthroughCompleted(const Mob& mob);

// All five members.
void setAnimatorEnemyFound(engine::World& world, bool value); // the bool "enemyFound" on each mobAnim
void setAllEnemyFound(engine::World& world, bool value);
void cancelAutoAttacks(engine::World& world);
float waveSkipChance(engine::World& world); // member 2's, 0 when member 2 is missing

// Counters.
int32_t& stageNum(StageManager& sm);
int32_t& stageCounter(StageManager& sm);
int32_t& highestStage(StageManager& sm);
void showStage(StageManager& sm, std::string text);
void addStage(StageManager& sm);
void saveStageCounts(StageManager& sm);
void clearKillCount(KillCountManager& kcm);
// The wave skip's kills: `kills` more in the run and in the lifetime count, shown on the road display.
void addSkippedKills(KillCountManager& kcm, int32_t kills);
void setBossTriggerAmount(engine::World& world, int32_t amount);

// Rewards.
void relicToAddCalc(CurrencyManager& cm);
void relicToAdd(CurrencyManager& cm);
void skipRewards(CurrencyManager& cm); // twenty kills' worth of essence, then of gold
void updateTotalDamage(DamageManager& dm);

// Statistics labels.
engine::Ref<engine::Text> wavesLabel(GameStatsManager& gsm);
engine::Ref<engine::Text> leaderScoreLabel(GameStatsManager& gsm, int n);
engine::Ref<engine::Text> rttScoreLabel(GameStatsManager& gsm);

} // namespace party
