/*
 * Saves member 5's record durably and redraws the worn outfit after a successful load.
 */
#include "combat/mob5.h"

void Mob5::SaveMob5DmgData() { savegame::save(*this, savegame::Durability::Durable); }

void Mob5::LoadMob5DmgData() {
    if (savegame::load(*this)) drawSavedOutfit();
}
