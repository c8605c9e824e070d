#include "scenes/road_scenes.h"

#include "engine/physics.h"
#include "engine/presentation.h"
#include "runs/next_scene.h"
#include "runs/road_slider.h"
#include "runs/scene_change.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/scenery.h"
#include "town/prisoners.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

// What every gameplay scene shares.
struct RoadWide {
    float roadSpeed = 1.5f;
    float spawnX = 4.6f;
    // Walked-off bodies go back to their pools here.
    float leftEdgeX = -6.5f;
    Vec2 enemySize{0.8f, 1.0f};
    Vec2 bossSize{1.4f, 1.8f};
    Color enemyColor = Color::rgb(90, 150, 70);
    Color bossColor = Color::rgb(150, 40, 60);
    // The figures' contact boxes are a little smaller than the figures.
    float boxScale = 0.8f;
    float deathSeconds = 0.8f;
    int32_t enemyPoolSize = 4;
    int32_t gauntletPoolSize = 3;
    int32_t essencePoolSize = 6;
    float essenceSpeed = 5.0f;
    int32_t lootPoolSize = 2;
    // Essence and the chest appear just in front of the party.
    Vec2 dropPoint{0.4f, kRoadY + 0.3f};
};
constexpr RoadWide kRoadWide{};

} // namespace

const std::vector<StageSpec>& theRoad() {
    static const std::vector<StageSpec> road = {
        {.name = "OutoftheGates",
         .theme = "road",
         .next = "FartherDowntheRoad",
         .exitDistance = 24,
         .prisoner = 1,
         .prisonerDistance = 12,
         .enemyHealth = 8,
         .enemySpeed = 1.5f,
         .bossHealth = 90,
         .look = 1},
        {.name = "FartherDowntheRoad",
         .theme = "road",
         .next = "EdgeoftheForest",
         .exitDistance = 26,
         .prisoner = 2,
         .prisonerDistance = 14,
         .enemyHealth = 10,
         .enemySpeed = 1.5f,
         .bossHealth = 110,
         .look = 1},
        {.name = "EdgeoftheForest",
         .theme = "forest",
         .next = "DeepWoods",
         .exitDistance = 28,
         .enemyHealth = 12,
         .enemySpeed = 1.6f,
         .bossHealth = 130,
         .look = 2},
        {.name = "DeepWoods",
         .theme = "forest",
         .next = "IntotheSwamp",
         .exitDistance = 28,
         .enemyHealth = 14,
         .enemySpeed = 1.6f,
         .bossHealth = 150,
         .look = 2},
        {.name = "IntotheSwamp",
         .theme = "swamp",
         .next = "LeavingtheSwamp",
         .exitDistance = 30,
         .prisoner = 3,
         .prisonerDistance = 15,
         .enemyHealth = 16,
         .enemySpeed = 1.7f,
         .bossHealth = 170,
         .look = 3},
        {.name = "LeavingtheSwamp",
         .theme = "swamp",
         .next = "CastleGates",
         .exitDistance = 30,
         .enemyHealth = 18,
         .enemySpeed = 1.7f,
         .bossHealth = 190,
         .look = 3},
        {.name = "CastleGates",
         .theme = "castle",
         .next = "CastleFloor2",
         .exitDistance = 32,
         .enemyHealth = 20,
         .enemySpeed = 1.8f,
         .bossHealth = 210,
         .look = 4},
        {.name = "CastleFloor2",
         .theme = "castle",
         .next = "CastleFloor3",
         .exitDistance = 32,
         .enemyHealth = 22,
         .enemySpeed = 1.8f,
         .bossHealth = 230,
         .look = 4},
        {.name = "CastleFloor3",
         .theme = "castle",
         .next = "CastleFloor4",
         .exitDistance = 34,
         .prisoner = 4,
         .prisonerDistance = 16,
         .enemyHealth = 24,
         .enemySpeed = 1.9f,
         .bossHealth = 250,
         .look = 5},
        {.name = "CastleFloor4",
         .theme = "castle",
         .next = "ThroneRoom",
         .exitDistance = 34,
         .enemyHealth = 26,
         .enemySpeed = 1.9f,
         .bossHealth = 270,
         .look = 5},
        // The end of the road stands before the throne room's exit, which would lead back to the gate.
        {.name = "ThroneRoom",
         .theme = "throne",
         .next = "OutoftheGates",
         .exitDistance = 60,
         .endOfTheRoad = 30,
         .enemyHealth = 30,
         .enemySpeed = 2.0f,
         .bossHealth = 400,
         .look = 6},
    };
    return road;
}

const StageSpec& bridgeOfMalevolence() {
    // The gauntlet's only way out is its reward panel: the exit lies out of reach. Its bosses' health
    // follows the kill count, whatever the table says.
    static const StageSpec s{.name = "BridgeofMalevolence",
                             .theme = "bridge",
                             .next = "BridgeofMalevolence",
                             .exitDistance = 100000,
                             .enemyHealth = 20,
                             .enemySpeed = 1.8f,
                             .bossHealth = 200,
                             .look = 6};
    return s;
}

const StageSpec& winterTerrorland() {
    static const StageSpec s{.name = "WinterTerrorland",
                             .theme = "winter",
                             .next = "WinterTerrorland",
                             .exitDistance = 40,
                             .enemyHealth = 20,
                             .enemySpeed = 1.7f,
                             .bossHealth = 220,
                             .look = 3};
    return s;
}

namespace {

prefabs::RoadTuning roadTuning(const StageSpec& s) {
    const RoadWide& k = kRoadWide;
    const bool gauntlet = s.name == "BridgeofMalevolence";
    const std::string look = std::to_string(s.look);
    prefabs::EnemyTuning enemy{"enemy:" + look, s.enemyHealth, s.enemySpeed, k.deathSeconds, 1,
                               k.enemySize,     k.enemyColor,  k.boxScale};
    prefabs::EnemyTuning boss{"boss:" + look, s.bossHealth, s.enemySpeed, k.deathSeconds, 1,
                              k.bossSize,     k.bossColor,  k.boxScale};
    prefabs::RoadTuning t;
    t.theme = s.theme;
    t.roadSpeed = k.roadSpeed;
    t.spawnTime = s.spawnSeconds;
    t.spawnPoint = {k.spawnX, kRoadY};
    t.bossSpawnPoint = {k.spawnX + 0.5f, kRoadY + 0.4f};
    // The gauntlet sends only bosses, from its one pool.
    t.enemies = {gauntlet ? boss : enemy};
    t.poolsHoldBosses = gauntlet;
    t.enemyPoolSize = gauntlet ? k.gauntletPoolSize : k.enemyPoolSize;
    t.boss = boss;
    t.essencePoolSize = k.essencePoolSize;
    t.essenceSpeed = k.essenceSpeed;
    t.essencePoint = k.dropPoint;
    t.lootPoint = k.dropPoint;
    t.lootPoolSize = k.lootPoolSize;
    t.loot = {"chest", {0.6f, 0.5f}, Color::rgb(170, 120, 40), 1.5f, 4.0f, k.roadSpeed, kRoadY - 0.25f};
    t.destroyerX = k.leftEdgeX;
    return t;
}

// Something lying on the road `distance` ahead of the party.
engine::GameObject& onTheRoad(engine::World& w, engine::GameObject& parent, std::string name, float distance,
                              const char* art, Color color, Vec2 size) {
    auto& o = w.create(std::move(name), &parent);
    o.localPosition = {distance, kRoadY};
    o.add<engine::Sprite>(art, size, color, 4);
    o.add<engine::BoxCollider>(size);
    o.add<RoadSlider>().speed = kRoadWide.roadSpeed;
    return o;
}

// A prisoner on its post, lying on the road `distance` ahead. The captive carries the trigger that
// member 1 meets; once the prisoner is free the empty cell stays behind, on every later pass too.
void placePrisoner(engine::World& w, engine::GameObject& road, int n, float distance) {
    auto& o = w.create(RoadPrisoner::tagOf(n), &road);
    o.localPosition = {distance, kRoadY};
    o.add<RoadSlider>().speed = kRoadWide.roadSpeed;
    RoadPrisoner& p = addPrisoner(o, n);
    const Vec2 size{0.7f, 1.2f};
    auto& captive = prefabs::child(w, o, "Captive");
    captive.tag = RoadPrisoner::tagOf(n);
    captive.add<engine::Sprite>("prisoner", size, Color::rgb(160, 150, 130), 4);
    captive.add<engine::BoxCollider>(size);
    auto& cell = prefabs::child(w, o, "Cell");
    cell.add<engine::Sprite>("cell", size, Color::rgb(160, 150, 130), 4);
    cell.setActive(false);
    p.prisoner = &captive;
    p.prisonerCell = &cell;
}

} // namespace

void buildStage(engine::World& w, const StageSpec& s) {
    prefabs::Road road = prefabs::buildRoad(w, roadTuning(s));

    // Exactly one exit. Its screen fade and skip flash are the interface's, which outlives the stage.
    auto& exit =
        onTheRoad(w, *road.root, "StageExit", s.exitDistance, "exit", Color::rgb(60, 40, 30), {0.9f, 1.8f});
    NextScene& next = exit.add<NextScene>();
    next.nextLevel = s.next;
    if (const SceneChange* sc = w.findObjectOfType<SceneChange>()) {
        next.transition = sc->anim[SceneChange::transition];
        next.waveSkipTransition = sc->anim[SceneChange::waveSkipTransition];
    }

    if (s.prisoner > 0) placePrisoner(w, *road.root, s.prisoner, s.prisonerDistance);
    if (s.endOfTheRoad > 0) {
        auto& end = onTheRoad(w, *road.root, "EndoftheRoad", s.endOfTheRoad, "exit", Color::rgb(230, 190, 60),
                              {1.2f, 2.2f});
        end.tag = "EndoftheRoad";
    }
}

} // namespace scenes
