/*
 * Slides the statistics panel open and closed and writes the build label at start; BGOpened keeps
 * a second open from repeating the click and the trigger.
 */
#include "economy/game_stats_manager.h"

#include "meta/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

#ifndef RELIC_VERSION
// Used only when the build does not define RELIC_VERSION itself; the label then reads "Build
// 0.0.0".
#define RELIC_VERSION "0.0.0"
#endif

std::string applicationVersion() { return RELIC_VERSION; }

void GameStatsManager::onStart() {
    BGOpened = false;
    version = applicationVersion();
    shared::setText(gameVersion, "Build " + version);
}

void GameStatsManager::BGOpen() {
    if (BGOpened) return;
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(BGAnim, "open");
    BGOpened = true;
}

void GameStatsManager::BGClose() {
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(BGAnim, "close");
    BGOpened = false;
}

void GameStatsManager::describe(shared::Fields& f) const {
    f.add("BGOpened", BGOpened);
    f.add("version", version);
}
