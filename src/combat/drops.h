// Where a dead enemy's essence and a dead boss's loot appear: each takes a copy from its pool.
#pragma once

#include "engine/object.h"

class CreateEssence : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> essenceLocation;
    void EssenceCreation();
};

class CreateLoot : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> lootLocation;
    void LootCreation();
};
