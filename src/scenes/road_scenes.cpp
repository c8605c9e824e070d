#include "scenes/road_scenes.h"

#include "combat/next_scene.h"
#include "combat/prisoners.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "runs/scene_change.h"
#include "runs/stage_banner.h"
#include "scenes/panel_stack.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/scenery.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

// What every gameplay scene shares.
struct RoadWide {
    float roadSpeed = 1.5f;
    float spawnX = 4.6f;
    float bossSpawnX = 5.1f;
    // Where the party's trigger boxes end, as the town places the party: an enemy stops there.
    float frontLine = 0.5f;
    // Walked-off bodies go back to their pools here.
    float leftEdgeX = -6.5f;
    Vec2 enemySize{0.8f, 1.0f};
    Vec2 bossSize{1.4f, 1.8f};
    // The pictures are larger than the figures, grown back into the empty lane behind them: an
    // enemy as broad as it is tall, a boss towering over the party.
    Vec2 enemyDrawn{1.2f, 1.2f};
    float enemyDrawnBack = 0.15f;
    Vec2 bossDrawn{2.3f, 2.3f};
    float bossDrawnBack = 0.4f;
    // The figures show their own colours.
    Color enemyColor = Color::rgb(255, 255, 255);
    Color bossColor = Color::rgb(255, 255, 255);
    // The figures' contact boxes are a little smaller than the figures.
    float boxScale = 0.8f;
    float deathSeconds = 0.8f;
    int32_t enemyPoolSize = 4;
    int32_t gauntletPoolSize = 3;
    int32_t essencePoolSize = 6;
    float essenceSpeed = 5.0f;
    int32_t lootPoolSize = 2;
    // Essence appears just in front of the party; the chest where the boss fell, thrown up and a
    // little forward, and it closes once it has passed behind the party.
    Vec2 dropPoint{0.4f, kRoadY + 0.3f};
    Vec2 chestDrop{1.4f, kRoadY + 0.3f};
    float chestPointX = -3.0f;
};
constexpr RoadWide kRoadWide{};

// How far down the road the party can be, at the most, when it picks up a stage's boss chest. The
// road moves only while the party walks, so this counts the walks, not the fights: the first enemy
// comes after the spawner's first delay, every other one at most one spawn attempt after the last
// body is done, and each walks from its spawn point to the front line (the boss likewise, after the
// twentieth); then the chest, thrown where the boss fell, slides to the party.
constexpr float bossChestReach(float enemySpeed, float spawnSeconds) {
    const RoadWide& k = kRoadWide;
    const float walk = (k.spawnX - (k.frontLine + k.enemySize.x * k.boxScale / 2.0f)) / enemySpeed;
    const float bossWalk = (k.bossSpawnX - (k.frontLine + k.bossSize.x * k.boxScale / 2.0f)) / enemySpeed;
    const float seconds = 3.0f + walk + 19.0f * (spawnSeconds + walk) + spawnSeconds + bossWalk;
    const float chestSlide = k.chestDrop.x + 0.5f;
    return k.roadSpeed * seconds + chestSlide;
}

// Each exit lies one more enemy's walk and a few steps beyond that, so every stage meets its boss and
// pays its chest before the party can leave it, whatever the pace of the taps.
constexpr float exitFor(float enemySpeed, float spawnSeconds = 0.25f) {
    const RoadWide& k = kRoadWide;
    const float walk = (k.spawnX - (k.frontLine + k.enemySize.x * k.boxScale / 2.0f)) / enemySpeed;
    return bossChestReach(enemySpeed, spawnSeconds) + k.roadSpeed * (spawnSeconds + walk) + 5.0f;
}

} // namespace

const std::vector<StageSpec>& theRoad() {
    // Every stage's exit (and the throne room's end of the road) lies far enough ahead that a party
    // tapping steadily meets the stage's boss, after its twenty regular enemies, and picks up the
    // boss's chest before it gets there: the road moves only while the party walks, so the distance
    // counts the walks between fights, not the fights.
    static const std::vector<StageSpec> road = {
        {.name = "OutoftheGates",
         .title = "Out of the Gates",
         .theme = "road",
         .next = "FartherDowntheRoad",
         .exitDistance = exitFor(4.5f),
         .prisoner = 1,
         .prisonerDistance = 12,
         .enemyHealth = 15,
         .enemySpeed = 4.5f,
         .bossHealth = 450,
         .look = 1},
        {.name = "FartherDowntheRoad",
         .title = "Farther Down the Road",
         .theme = "fields",
         .next = "EdgeoftheForest",
         .exitDistance = exitFor(4.5f),
         .prisoner = 2,
         .prisonerDistance = 14,
         .enemyHealth = 15,
         .enemySpeed = 4.5f,
         .bossHealth = 450,
         .look = 1},
        {.name = "EdgeoftheForest",
         .title = "Edge of the Forest",
         .theme = "forest",
         .next = "DeepWoods",
         .exitDistance = exitFor(4.8f),
         .enemyHealth = 16,
         .enemySpeed = 4.8f,
         .bossHealth = 450,
         .look = 2},
        {.name = "DeepWoods",
         .title = "Deep Woods",
         .theme = "woods",
         .next = "IntotheSwamp",
         .exitDistance = exitFor(4.8f),
         .enemyHealth = 16,
         .enemySpeed = 4.8f,
         .bossHealth = 460,
         .look = 2},
        {.name = "IntotheSwamp",
         .title = "Into the Swamp",
         .theme = "swamp",
         .next = "LeavingtheSwamp",
         .exitDistance = exitFor(5.1f),
         .prisoner = 3,
         .prisonerDistance = 15,
         .enemyHealth = 16,
         .enemySpeed = 5.1f,
         .bossHealth = 460,
         .look = 3},
        {.name = "LeavingtheSwamp",
         .title = "Leaving the Swamp",
         .theme = "marsh",
         .next = "CastleGates",
         .exitDistance = exitFor(5.1f),
         .enemyHealth = 16,
         .enemySpeed = 5.1f,
         .bossHealth = 460,
         .look = 3},
        {.name = "CastleGates",
         .title = "Castle Gates",
         .theme = "castle",
         .next = "CastleFloor2",
         .exitDistance = exitFor(5.4f),
         .enemyHealth = 17,
         .enemySpeed = 5.4f,
         .bossHealth = 470,
         .look = 4},
        {.name = "CastleFloor2",
         .title = "Castle Floor 2",
         .theme = "hall",
         .next = "CastleFloor3",
         .exitDistance = exitFor(5.4f),
         .enemyHealth = 17,
         .enemySpeed = 5.4f,
         .bossHealth = 470,
         .look = 4},
        {.name = "CastleFloor3",
         .title = "Castle Floor 3",
         .theme = "dungeon",
         .next = "CastleFloor4",
         .exitDistance = exitFor(5.7f),
         .prisoner = 4,
         .prisonerDistance = 16,
         .enemyHealth = 17,
         .enemySpeed = 5.7f,
         .bossHealth = 470,
         .look = 5},
        {.name = "CastleFloor4",
         .title = "Castle Floor 4",
         .theme = "gallery",
         .next = "ThroneRoom",
         .exitDistance = exitFor(5.7f),
         .enemyHealth = 17,
         .enemySpeed = 5.7f,
         .bossHealth = 480,
         .look = 5},
        // The end of the road stands where the throne room's exit would be, after its boss; the exit
        // beyond it (which would lead back to the gate) is never reached.
        {.name = "ThroneRoom",
         .title = "Throne Room",
         .theme = "throne",
         .next = "OutoftheGates",
         .exitDistance = exitFor(6.0f) + 60,
         .endOfTheRoad = exitFor(6.0f),
         .enemyHealth = 18,
         .enemySpeed = 6.0f,
         .bossHealth = 520,
         .look = 6},
    };
    return road;
}

const StageSpec& bridgeOfMalevolence() {
    // The gauntlet's only way out is its reward panel: the exit lies out of reach. Its bosses' health
    // follows the kill count, whatever the table says. They walk up at the old pace: a boss that met
    // the party before the last one's body had walked off would find it not engaged, and the bar would
    // never fill.
    static const StageSpec s{.name = "BridgeofMalevolence",
                             .title = "Bridge of Malevolence",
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
    // One endless snowfield: its exit lies out of reach, a boss comes after every twenty enemies as on
    // the road, and the run ends at home (by the menu or the dread bar), at the best stage reached.
    static const StageSpec s{.name = "WinterTerrorland",
                             .title = "Winter Terrorland",
                             .theme = "winter",
                             .next = "WinterTerrorland",
                             .exitDistance = 100000,
                             .enemyHealth = 20,
                             .enemySpeed = 3.4f,
                             .bossHealth = 320,
                             .look = 3};
    return s;
}

namespace {

prefabs::RoadTuning roadTuning(const StageSpec& s) {
    const RoadWide& k = kRoadWide;
    const bool gauntlet = s.name == "BridgeofMalevolence";
    const std::string look = std::to_string(s.look);
    prefabs::EnemyTuning enemy{"enemy:" + look, s.enemyHealth, s.enemySpeed, k.deathSeconds, 1,
                               k.enemySize,     k.enemyColor,  k.boxScale,  k.enemyDrawn, k.enemyDrawnBack};
    prefabs::EnemyTuning boss{"boss:" + look, s.bossHealth, s.enemySpeed, k.deathSeconds, 1,
                              k.bossSize,     k.bossColor,  k.boxScale,  k.bossDrawn, k.bossDrawnBack};
    prefabs::RoadTuning t;
    t.theme = s.theme;
    t.roadSpeed = k.roadSpeed;
    t.spawnTime = s.spawnSeconds;
    t.spawnPoint = {k.spawnX, kRoadY};
    t.bossSpawnPoint = {k.bossSpawnX, kRoadY + 0.4f};
    // The gauntlet sends only bosses, from its one pool.
    t.enemies = {gauntlet ? boss : enemy};
    t.poolsHoldBosses = gauntlet;
    t.enemyPoolSize = gauntlet ? k.gauntletPoolSize : k.enemyPoolSize;
    t.boss = boss;
    t.essencePoolSize = k.essencePoolSize;
    t.essenceSpeed = k.essenceSpeed;
    t.essencePoint = k.dropPoint;
    t.lootPoint = k.chestDrop;
    t.lootPoolSize = k.lootPoolSize;
    t.chest = {.size = {0.8f, 0.6f},
               .jumpForceX = 0.5f,
               .jumpForceY = 4.5f,
               .speed = k.roadSpeed,
               .despawnTime = 1.0f,
               .groundY = kRoadY - 0.25f};
    t.chestPointX = k.chestPointX;
    t.destroyerX = k.leftEdgeX;
    return t;
}

// Something lying on the road `distance` ahead of the party: it rides on the road's strip.
engine::GameObject& onTheRoad(engine::World& w, engine::GameObject& road, std::string name, float distance,
                              const char* art, Color color, Vec2 size) {
    auto& o = w.create(std::move(name), &road);
    o.localPosition = {distance, kRoadY};
    // The gate stands behind whoever walks through it.
    o.add<engine::Sprite>(art, size, color, 0);
    o.add<engine::BoxCollider>(size);
    return o;
}

// A prisoner on its post, lying on the road `distance` ahead. The captive carries the trigger that
// member 1 meets; once the prisoner is free the empty cell stays behind, on every later pass too.
void placePrisoner(engine::World& w, engine::GameObject& road, int n, float distance) {
    auto& o = w.create(RoadPrisoner::tagOf(n), &road);
    o.localPosition = {distance, kRoadY};
    RoadPrisoner& p = addPrisoner(o, n);
    const Vec2 size{0.7f, 1.2f};
    // Drawn with its feet on the enemies' line, a step behind the party's, so the member who frees
    // it and the enemies who pass it walk in front of the post.
    const Vec2 drawn{0.7f, 1.0f};
    auto& captive = prefabs::child(w, o, "Captive");
    captive.tag = RoadPrisoner::tagOf(n);
    captive.add<engine::Sprite>("prisoner", drawn, Color::rgb(160, 150, 130), 4);
    captive.add<engine::BoxCollider>(size);
    auto& cell = prefabs::child(w, o, "Cell");
    cell.add<engine::Sprite>("cell", drawn, Color::rgb(160, 150, 130), 4);
    cell.setActive(false);
    p.prisoner = &captive;
    p.prisonerCell = &cell;
}

bool onTheRoadOfStages(const StageSpec& s) {
    for (const StageSpec& r : theRoad())
        if (r.name == s.name) return true;
    return false;
}

// The banner over the road as the stage begins, under the screen fade.
void buildBanner(engine::World& w, const StageSpec& s) {
    // Over the road and the interface, under an open panel (and under the boss's alert).
    auto& canvas = ui::canvas(w, "StageBannerCanvas", ui::PanelStack::kRaisedOrder - 10);
    auto& ribbon = ui::box(w, canvas, "StageBanner", {360, 400}, {700, 110}, Color::rgb(24, 16, 30, 0.8f));
    ribbon.get<engine::Image>()->raycastTarget = false;
    ribbon.get<engine::Image>()->cornerRadius = 18.0f;
    auto& line = ui::box(w, ribbon, "Line", {360, 432}, {520, 4}, ui::palette::kGold);
    line.get<engine::Image>()->raycastTarget = false;
    engine::Text& text = ui::label(w, ribbon, "Title", s.title, {360, 396}, {680, 80}, 34);
    text.bold = true;
    auto& group = ribbon.add<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    engine::Animator& anim = ribbon.add<engine::Animator>(ui::bannerController("Show"));
    StageBanner& banner = ribbon.add<StageBanner>();
    banner.title = s.title;
    banner.numbered = onTheRoadOfStages(s);
    banner.text = &text;
    banner.banner = &anim;
}

} // namespace

void buildStage(engine::World& w, const StageSpec& s) {
    prefabs::Road road = prefabs::buildRoad(w, roadTuning(s));
    engine::GameObject& strip = road.onTheRoad ? *road.onTheRoad : *road.root;

    // Exactly one exit. Its screen fade and skip flash are the interface's, which outlives the stage.
    auto& exit = onTheRoad(w, strip, "StageExit", s.exitDistance, "exit", Color{}, {1.4f, 2.1f});
    NextScene& next = exit.add<NextScene>();
    next.nextLevel = s.next;
    if (const SceneChange* sc = w.findObjectOfType<SceneChange>()) {
        next.transition = sc->anim[SceneChange::transition];
        next.waveSkipTransition = sc->anim[SceneChange::waveSkipTransition];
    }

    if (s.prisoner > 0) placePrisoner(w, strip, s.prisoner, s.prisonerDistance);
    if (s.endOfTheRoad > 0) {
        auto& end = onTheRoad(w, strip, "EndoftheRoad", s.endOfTheRoad, "exit", Color::rgb(255, 220, 120),
                              {1.4f, 2.4f});
        end.tag = "EndoftheRoad";
    }
    // Built after the exit, which sets the stage number when it starts.
    buildBanner(w, s);
}

} // namespace scenes
