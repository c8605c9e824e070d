/*
 * Saves member 4's record durably and redraws the worn outfit after a successful load.
 */
#include "combat/mob4.h"

void Mob4::SaveMob4DmgData() { savegame::save(*this, savegame::Durability::Durable); }

void Mob4::LoadMob4DmgData() {
    if (savegame::load(*this)) drawSavedOutfit();
}
