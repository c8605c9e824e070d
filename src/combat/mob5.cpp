#include "combat/mob5.h"

#include "persistence/game/owner_stores.h"

void Mob5::SaveMob5DmgData() { SaveLoadMob5Dmg::SaveMob5Dmg(*this, Durability::Durable); }

void Mob5::LoadMob5DmgData() {
    auto r = SaveLoadMob5Dmg::LoadMob5Dmg(world());
    if (!r) return;
    applyRecord(*r, r->totalDMG);
    for (int k = 1; k <= 3; ++k)
        if (outfitEquipped[static_cast<size_t>(k - 1)]) drawOutfit(k);
}
