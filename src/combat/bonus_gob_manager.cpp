/*
 * Opens and closes the offer window through animator triggers, each with its own sound.
 */
#include "combat/bonus_gob_manager.h"

#include "settings/mix_levels.h"
#include "shared/scene_refs.h"

void BonusGobManager::Open() {
    if (sfx) sfx->LeaderSelectSound();
    shared::trigger(bonusGobWindow, "open");
}

void BonusGobManager::Close() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(bonusGobWindow, "close");
}
