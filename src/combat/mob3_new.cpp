/*
 * Saves member 3's record durably and redraws the worn outfit after a successful load.
 */
#include "combat/mob3_new.h"

void Mob3New::SaveMob3NewDmgData() { savegame::save(*this, savegame::Durability::Durable); }

void Mob3New::LoadMob3NewDmgData() {
    if (savegame::load(*this)) drawSavedOutfit();
}
