#include "combat/mob3_new.h"

#include "persistence/game/owner_stores.h"

void Mob3New::SaveMob3NewDmgData() { SaveLoadMob3NewDmg::SaveMob3NewDmg(*this, Durability::Durable); }

void Mob3New::LoadMob3NewDmgData() {
    auto r = SaveLoadMob3NewDmg::LoadMob3NewDmg(world());
    if (!r) return;
    applyRecord(*r, r->totalDmg);
    for (int k = 1; k <= 3; ++k)
        if (outfitEquipped[static_cast<size_t>(k - 1)]) drawOutfit(k);
}
