// The four object pools of the road, all of the shared design: one per kind of regular enemy, the
// bosses, the essence drops and the boss loot. The last three register their live instance in a
// class-wide `current` when created, so dying enemies find them.
#pragma once

#include "shared/pool.h"

class ObjectPool : public shared::PoolBase {};

class BossPooler : public shared::PoolBase {
  public:
    BossPooler() { pooledAmount = 1; }
    static inline engine::Ref<BossPooler> current;
    void onCreated() override { current = this; }
};

class EssencePool : public shared::PoolBase {
  public:
    static inline engine::Ref<EssencePool> current;
    void onCreated() override { current = this; }
};

class LootPool : public shared::PoolBase {
  public:
    static inline engine::Ref<LootPool> current;
    void onCreated() override { current = this; }
};
