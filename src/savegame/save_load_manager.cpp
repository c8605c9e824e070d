#include "savegame/save_load_manager.h"

#include "savegame/save_sweeps.h"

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
    // The directory may have been taken from under the game since it started: then nothing is written.
    if (!world().files().confirmClaim(world().log())) return;
    for (const savegame::SweepStep* s : savegame::saveSweep())
        s->save(world());
}
