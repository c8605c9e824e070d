/*
 * Clouds move before the fight check, so enemyFound stops only the background; without a mob, both
 * move.
 */
#include "combat/game_manager.h"

#include "combat/mob.h"
#include "engine/world.h"

void GameManager::onStart() {
    mob = world().findObjectOfType<Mob>();
}

void GameManager::onUpdate() {
    for (auto& tile : clouds)
        if (tile) tile->Move();
    if (mob && mob->enemyFound) return;
    for (auto& tile : background)
        if (tile) tile->Move();
}
