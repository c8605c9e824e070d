#include "combat/drops.h"

#include "combat/pools.h"

void CreateEssence::EssenceCreation() {
    engine::GameObject* drop = EssencePool::current ? EssencePool::current->GetPooledObject() : nullptr;
    if (!drop) return;
    if (essenceLocation) drop->setPosition(essenceLocation->position());
    drop->setActive(true);
}

void CreateLoot::LootCreation() {
    engine::GameObject* drop = LootPool::current ? LootPool::current->GetPooledObject() : nullptr;
    if (!drop) return;
    if (lootLocation) drop->setPosition(lootLocation->position());
    drop->setActive(true);
}
