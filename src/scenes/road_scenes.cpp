#include "scenes/road_scenes.h"

#include "combat/drops.h"
#include "combat/enemy.h"
#include "combat/essence.h"
#include "combat/floating_text.h"
#include "combat/loot.h"
#include "combat/pools.h"
#include "combat/spawn_enemies.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "engine/ui.h"
#include "runs/next_scene.h"
#include "runs/road_slider.h"
#include "scenes/scenery.h"
#include "town/prisoners.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kEnemyLayer = 8;
constexpr float kRoadSpeed = 1.5f;
constexpr float kSpawnX = 4.6f;
constexpr float kLeftEdgeX = -6.5f;

} // namespace

const std::vector<StageSpec>& theRoad() {
    // name, theme, next, exit distance, prisoner, its distance, end of the road, enemy health, speed,
    // boss health, look
    static const std::vector<StageSpec> road = {
        {"OutoftheGates", "road", "FartherDowntheRoad", 24, 1, 12, 0, 8, 1.5f, 90, 1},
        {"FartherDowntheRoad", "road", "EdgeoftheForest", 26, 2, 14, 0, 10, 1.5f, 110, 1},
        {"EdgeoftheForest", "forest", "DeepWoods", 28, 0, 0, 0, 12, 1.6f, 130, 2},
        {"DeepWoods", "forest", "IntotheSwamp", 28, 0, 0, 0, 14, 1.6f, 150, 2},
        {"IntotheSwamp", "swamp", "LeavingtheSwamp", 30, 3, 15, 0, 16, 1.7f, 170, 3},
        {"LeavingtheSwamp", "swamp", "CastleGates", 30, 0, 0, 0, 18, 1.7f, 190, 3},
        {"CastleGates", "castle", "CastleFloor2", 32, 0, 0, 0, 20, 1.8f, 210, 4},
        {"CastleFloor2", "castle", "CastleFloor3", 32, 0, 0, 0, 22, 1.8f, 230, 4},
        {"CastleFloor3", "castle", "CastleFloor4", 34, 4, 16, 0, 24, 1.9f, 250, 5},
        {"CastleFloor4", "castle", "ThroneRoom", 34, 0, 0, 0, 26, 1.9f, 270, 5},
        // The end of the road stands before the throne room's exit, which would lead back to the gate.
        {"ThroneRoom", "throne", "OutoftheGates", 60, 0, 0, 30, 30, 2.0f, 400, 6},
    };
    return road;
}

const StageSpec& bridgeOfMalevolence() {
    // The gauntlet's only way out is its reward panel: the exit lies out of reach.
    static const StageSpec s{"BridgeofMalevolence", "bridge", "BridgeofMalevolence", 100000, 0, 0, 0, 20, 1.8f, 200,
                             6};
    return s;
}

const StageSpec& winterTerrorland() {
    static const StageSpec s{"WinterTerrorland", "winter", "WinterTerrorland", 40, 0, 0, 0, 20, 1.7f, 220, 3};
    return s;
}

namespace {

engine::Template floatingNumber(const char* name, Color color, float size) {
    return {name, [color, size](engine::GameObject& o) {
                auto& t = o.add<engine::Text>("", size);
                t.color = color;
                o.add<FloatingText>();
            }};
}

// An enemy or a boss: the look, the contact box on the enemies' layer, the health display that shows
// once it reaches the party, and the numbers its blows raise.
engine::Template enemyTemplate(const StageSpec& s, bool boss) {
    return {boss ? "Boss" : "Enemy", [s, boss](engine::GameObject& o) {
                engine::World& w = o.world();
                o.tag = boss ? "Boss" : "Enemy";
                o.layer = kEnemyLayer;
                std::string look = (boss ? "boss:" : "enemy:") + std::to_string(s.kind);
                Vec2 size = boss ? Vec2{1.4f, 1.8f} : Vec2{0.8f, 1.0f};
                o.add<engine::Sprite>(look, size, boss ? Color::rgb(150, 40, 60) : Color::rgb(90, 150, 70), 5);
                o.add<engine::BoxCollider>(size * 0.8f);
                o.add<engine::Animator>();
                auto& e = o.add<Enemy>();
                e.maxHealth = boss ? s.bossHealth : s.enemyHealth;
                e.maxSpeed = s.enemySpeed;
                e.animWaitTime = 0.8f;
                e.kill = 1;

                auto& health = w.create("Health", &o);
                health.localPosition = {0, size.y * 0.5f + 0.3f};
                e.healthCanvas = &health.add<engine::CanvasGroup>();
                e.healthCanvas->alpha = 0.0f;
                auto& bar = w.create("Bar", &health);
                auto& fill = bar.add<engine::Image>(Color::rgb(200, 40, 40));
                fill.fill = engine::Fill::Horizontal;
                fill.raycastTarget = false;
                bar.size = {1.0f, 0.12f};
                e.enemyHealthBar = &fill;
                auto& text = w.create("Text", &health);
                text.localPosition = {0, 0.2f};
                e.healthText = &text.add<engine::Text>("", 0.22f);

                auto& numbers = w.create("CombatText", &o);
                numbers.localPosition = {0, size.y * 0.5f + 0.6f};
                e.combatTextLocation = &numbers;
                e.floatingTextTemplate = floatingNumber("Damage", Color::rgb(255, 255, 255), 0.3f);
                e.critFloatingTextTemplate = floatingNumber("Critical", Color::rgb(255, 200, 40), 0.42f);
                auto& burst = w.create("Burst", &o);
                e.burst = &burst.add<engine::ParticleEffect>();
            }};
}

engine::Template essenceTemplate() {
    return {"Essence", [](engine::GameObject& o) {
                o.tag = "Essence";
                o.add<engine::Sprite>("essence", Vec2{0.3f, 0.3f}, Color::rgb(90, 200, 230), 8);
                o.add<engine::CircleCollider>(0.15f);
                o.add<Essence>();
            }};
}

engine::Template lootTemplate() {
    return {"Chest", [](engine::GameObject& o) {
                o.tag = "Loot";
                o.add<engine::Sprite>("chest", Vec2{0.6f, 0.5f}, Color::rgb(170, 120, 40), 7);
                o.add<engine::BoxCollider>(Vec2{0.5f, 0.4f});
                auto& body = o.add<engine::Body>();
                body.groundY = kRoadY - 0.25f;
                auto& loot = o.add<Loot>();
                loot.rb = &body;
                loot.xForce = 1.5f;
                loot.yForce = 4.0f;
                loot.speed = kRoadSpeed;
            }};
}

// Something lying on the road `distance` ahead of the party.
engine::GameObject& onTheRoad(engine::World& w, engine::GameObject& parent, std::string name, float distance,
                              const char* art, Color color, Vec2 size) {
    auto& o = w.create(std::move(name), &parent);
    o.localPosition = {distance, kRoadY};
    o.add<engine::Sprite>(art, size, color, 4);
    o.add<engine::BoxCollider>(size);
    o.add<RoadSlider>().speed = kRoadSpeed;
    return o;
}

void addPrisoner(engine::World& w, engine::GameObject& road, int n, float distance) {
    std::string tag = n == 1 ? "Prisoner" : "Prisoner" + std::to_string(n);
    auto& o = onTheRoad(w, road, tag, distance, "prisoner", Color::rgb(160, 150, 130), {0.7f, 1.2f});
    o.tag = tag;
    switch (n) {
    case 1: o.add<Prisoner>(); break;
    case 2: o.add<Prisoner2>(); break;
    case 3: o.add<Prisoner3>(); break;
    default: o.add<Prisoner4>(); break;
    }
}

} // namespace

void buildStage(engine::World& w, const StageSpec& s) {
    buildScenery(w, s.theme, true, kRoadSpeed);
    auto& road = w.create("Road");

    // The spawner, its pools and the drops.
    auto& spawner = w.create("Spawner");
    auto& spawn = spawner.add<SpawnEnemies>();
    spawn.spawnTime = s.spawnSeconds;
    auto& at = w.create("SpawnPoint", &spawner);
    at.localPosition = {kSpawnX, kRoadY};
    auto& bossAt = w.create("BossSpawnPoint", &spawner);
    bossAt.localPosition = {kSpawnX + 0.5f, kRoadY + 0.4f};
    spawn.spawnLocation = &at;
    spawn.bossSpawnLocation = &bossAt;
    bool gauntlet = s.name == "BridgeofMalevolence";
    auto& pool = w.create("EnemyPool", &spawner).add<ObjectPool>();
    pool.pooledObject = enemyTemplate(s, gauntlet);
    pool.pooledAmount = gauntlet ? 3 : 4;
    spawn.objectPools.push_back(&pool);
    auto& bosses = w.create("BossPool", &spawner).add<BossPooler>();
    bosses.pooledObject = enemyTemplate(s, true);
    auto& essence = w.create("EssencePool", &spawner).add<EssencePool>();
    essence.pooledObject = essenceTemplate();
    essence.pooledAmount = 6;
    auto& loot = w.create("LootPool", &spawner).add<LootPool>();
    loot.pooledObject = lootTemplate();
    loot.pooledAmount = 2;
    auto& drops = w.create("Drops", &spawner);
    auto& dropAt = w.create("DropPoint", &drops);
    dropAt.localPosition = {0.4f, kRoadY + 0.3f};
    drops.add<CreateEssence>().essenceLocation = &dropAt;
    drops.add<CreateLoot>().lootLocation = &dropAt;

    // The left edge of the road, where walked-off bodies go back to their pools.
    auto& edge = w.create("Destroyer");
    edge.tag = "Destroyer";
    edge.localPosition = {kLeftEdgeX, kRoadY};
    edge.add<engine::BoxCollider>(Vec2{0.4f, 4.0f});

    // Exactly one exit.
    auto& exit = onTheRoad(w, road, "StageExit", s.exitDistance, "exit", Color::rgb(60, 40, 30), {0.9f, 1.8f});
    exit.add<NextScene>().nextLevel = s.next;

    if (s.prisoner > 0) addPrisoner(w, road, s.prisoner, s.prisonerDistance);
    if (s.endOfTheRoad > 0) {
        auto& end = onTheRoad(w, road, "EndoftheRoad", s.endOfTheRoad, "exit", Color::rgb(230, 190, 60),
                              {1.2f, 2.2f});
        end.tag = "EndoftheRoad";
    }
}

} // namespace scenes
