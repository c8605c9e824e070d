/*
 * Pays and counts one defeat, then writes the records, skipping whichever manager the world lacks.
 * A regular enemy pays gold and adds its kill value, while bosses raise a tally instead. Both
 * saves come last so they include this defeat.
 */
#include "economy/defeat.h"

#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/tally.h"
#include "settings/haptics.h"

namespace rewards {

void onDefeat(engine::World& world, const Defeat& d) {
    CurrencyManager* gold = world.the<CurrencyManager>();
    KillCountManager* kills = world.findObjectOfType<KillCountManager>();
    Tally& tally = tallyOf(world);
    const bool boss = d.kind != Defeat::Kind::Enemy;
    if (boss) buzz(world, Buzz::BossDefeated);
    switch (d.kind) {
    case Defeat::Kind::Enemy:
        if (gold) gold->GoldToAdd();
        if (kills) kills->AddKill(d.kill);
        break;
    case Defeat::Kind::Boss:
        tally.bossKillCount += 1;
        break;
    case Defeat::Kind::GauntletBoss:
        if (kills) kills->AddKill(1);
        tally.BOMScore += 1;
        break;
    }
    // The two tests are independent: a boss beaten in the winter run calls both counters, a
    // regular enemy outside it calls neither.
    if (auto* season = world.findObjectOfType<SeasonalManager>()) {
        if (d.winterRun) season->WTLEnemyCount();
        if (boss) season->WTLBossCount();
    }
    // Quick writes: a defeat is frequent, and the next one writes both again.
    if (gold) gold->wallet().save(persistence::Durability::Fast);
    if (kills) savegame::save(*kills, savegame::Durability::Fast);
}

} // namespace rewards
