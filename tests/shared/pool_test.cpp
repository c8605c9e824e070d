/*
 * Takes one shared::PoolBase through its life: the first frame fills it with two inactive copies,
 * GetPooledObject hands out an inactive one, and the caller marks it as in use by activating it.
 * With willIncrease set, a pool with no free copy grows by one but still returns null for that
 * call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless.h"
#include "shared/pool.h"
#include "support/temp_dir.h"

namespace {

struct Counted : engine::Behaviour {
    static inline int made = 0;
    void onCreated() override { ++made; }
};

} // namespace

TEST(Pool, MakesItsCopiesAtStartAndGrowsForALaterCall) {
    support::ScratchDir dir{"pool"};
    engine::World world(engine::Platform::headless(dir.path));
    engine::HeadlessRunner run(world);
    auto& poolObject = world.create("pool");
    auto& pool = poolObject.add<shared::PoolBase>();
    pool.pooledObject = {"Goblin", [](engine::GameObject& o) { o.add<Counted>(); }};
    pool.pooledAmount = 2;
    pool.willIncrease = true;
    // The counter is static and outlives a test, so it is cleared just before the frame in which
    // the pool builds its copies.
    Counted::made = 0;
    run.frame();
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    EXPECT_EQ(Counted::made, 2) << "templates are factories: each copy is built and created";
    EXPECT_FALSE(pool.pooledObjects[0]->activeSelf());

    engine::GameObject* a = pool.GetPooledObject();
    ASSERT_EQ(a, pool.pooledObjects[0].get());
    a->setActive(true);
    engine::GameObject* b = pool.GetPooledObject();
    ASSERT_EQ(b, pool.pooledObjects[1].get());
    b->setActive(true);
    EXPECT_EQ(pool.GetPooledObject(), nullptr) << "every copy in use: nothing this time";
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_EQ(pool.GetPooledObject(), pool.pooledObjects[2].get()) << "the new copy is handed out later";

    pool.willIncrease = false;
    pool.pooledObjects[2]->setActive(true);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
    a->setActive(false); // a copy comes back by being deactivated
    EXPECT_EQ(pool.GetPooledObject(), a);
}
