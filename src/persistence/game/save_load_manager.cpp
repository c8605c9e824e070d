/*
 * Answers the start, pause and quit callbacks with full passes over the steps savegame lists.
 * Loading and saving use separate lists; resuming writes nothing.
 */
#include "persistence/game/save_load_manager.h"

#include "persistence/game/save_sweeps.h"

void SaveLoadManager::onStart() {
    LoadSweep();
}

void SaveLoadManager::onPause(bool paused) {
    if (paused) SaveSweep();
}

void SaveLoadManager::onQuit() {
    SaveSweep();
}

void SaveLoadManager::LoadSweep() {
    for (const savegame::SweepStep* s : savegame::loadSweep())
        s->load(world());
}

void SaveLoadManager::SaveSweep() {
    for (const savegame::SweepStep* s : savegame::saveSweep())
        s->save(world());
}
