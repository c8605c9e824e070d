/*
 * Takes a drop from the world's pool, moves it to its location and only then activates it; with no
 * pool or no copy to give, nothing drops.
 */
#include "combat/drops.h"

#include "combat/pools.h"

void CreateEssence::EssenceCreation() {
    EssencePool* pool = world().the<EssencePool>();
    engine::GameObject* drop = pool ? pool->GetPooledObject() : nullptr;
    if (!drop) return;
    if (essenceLocation) drop->setPosition(essenceLocation->position());
    drop->setActive(true);
}

void CreateLoot::LootCreation() {
    LootPool* pool = world().the<LootPool>();
    engine::GameObject* drop = pool ? pool->GetPooledObject() : nullptr;
    if (!drop) return;
    if (lootLocation) drop->setPosition(lootLocation->position());
    drop->setActive(true);
}
