#include "combat/mob4.h"

#include "persistence/game/owner_stores.h"

void Mob4::SaveMob4DmgData() { SaveLoadMob4Dmg::SaveMob4Dmg(*this, Durability::Durable); }

void Mob4::LoadMob4DmgData() {
    auto r = SaveLoadMob4Dmg::LoadMob4Dmg(world());
    if (!r) return;
    applyRecord(*r, r->totalDmg);
    for (int k = 1; k <= 3; ++k)
        if (outfitEquipped[static_cast<size_t>(k - 1)]) drawOutfit(k);
}
