#include "combat/bonus_goblin.h"
#include "combat/pools.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "scenes/prefabs/road_prefabs.h"

namespace prefabs {

namespace {

engine::Template goblinTemplate(const GoblinTuning& t) {
    return {"BonusGoblin", [t](engine::GameObject& o) {
                o.tag = "BonusGoblin";
                // Over the foreground, so a tap on it reaches it wherever it runs.
                o.add<engine::Sprite>("goblin", t.size, engine::Color{}, 35);
                o.add<engine::BoxCollider>(t.size * 0.7f);
                o.add<BonusGoblin>().speed = t.speed;
            }};
}

} // namespace

Goblin buildBonusGoblin(engine::World& w, engine::GameObject& parent, const GoblinTuning& t) {
    Goblin g;
    engine::GameObject& root = child(w, parent, "BonusGoblin");
    ObjectPool& pool = child(w, root, "GoblinPool", {t.spawnX + 2.0f, t.laneY}).add<ObjectPool>();
    pool.pooledObject = goblinTemplate(t);
    // One goblin, never more: a second could only come while the first is out.
    pool.pooledAmount = 1;
    pool.willIncrease = false;
    // The goblin lives under its pool, which outlives every scene with the managers.
    pool.holder = &pool.gameObject();
    g.pool = &pool;
    for (auto [tag, x] : {std::pair{"leftTrigger", t.leftTurnX}, std::pair{"rightTrigger", t.rightTurnX}}) {
        engine::GameObject& turn = child(w, root, tag, {x, t.laneY});
        turn.tag = tag;
        turn.add<engine::BoxCollider>(engine::Vec2{0.2f, 0.6f});
    }
    SpawnBonusGoblin& spawner = root.add<SpawnBonusGoblin>();
    spawner.bonusGob = &pool;
    spawner.bonusGobSpawnLoc = &child(w, root, "GoblinSpawnPoint", {t.spawnX, t.laneY});
    g.spawner = &spawner;
    return g;
}

} // namespace prefabs
