// The four object pools of the road, all of the shared design: one per kind of regular enemy, the
// bosses, the essence drops and the boss loot. The last three make themselves the world's current one
// when created (world.the<EssencePool>()), so dying enemies find them.
#pragma once

#include "shared/pool.h"

class ObjectPool : public shared::PoolBase {};

class BossPooler : public shared::PoolBase {
  public:
    BossPooler() { pooledAmount = 1; }
    void onCreated() override { world().makeCurrent(*this); }
};

class EssencePool : public shared::PoolBase {
  public:
    void onCreated() override { world().makeCurrent(*this); }
};

class LootPool : public shared::PoolBase {
  public:
    void onCreated() override { world().makeCurrent(*this); }
};
