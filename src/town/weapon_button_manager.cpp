/*
 * Switches every inventory in one pass, so the one shown before closes; a number out of range
 * changes nothing.
 */
#include "town/weapon_button_manager.h"

#include "settings/mix_levels.h"
#include "shared/scene_refs.h"

void WeaponButtonManager::Button(int n) {
    if (n < 1 || n > shared::kPartySize) return;
    if (sfx) sfx->LeaderSelectSound();
    for (int k = 1; k <= shared::kPartySize; ++k)
        shared::setActive(mobInventory[static_cast<size_t>(k - 1)], k == n);
    shared::setActive(selectionText, false);
}
