// Reusable builders for the pieces of the road and the managers every scene shares. Each takes a
// tuning struct with the scene values in one place and returns the behaviours it made, so a scene
// builder can wire them to its own pieces.
//
// Building a scene that holds the party and the managers (town, first stage), in this order:
//   auto managers = prefabs::buildManagers(world, managerTuning, peers);  // save manager made first
//   auto party = prefabs::buildParty(world, partyTuning);                  // five members, strike circle
//   prefabs::wire(managers, party);                                        // managers <-> party
// A road stage adds its spawner, pools and drops (and may be built alone in later stages, since the
// managers and the party survive scene loads):
//   auto road = prefabs::buildRoad(world, roadTuning);
// Creation order matters: behaviours start in the order they were created, and the save manager's
// load sweep must run before the members start and re-apply their weapon tiers. buildManagers makes
// the save manager first of all.
//
// Objects and tags:
//   - each party member is its own top-level object (kept across loads by the member), with a
//     trigger box tagged "Mob" reaching forward to the party's front line, and its figure drawn by
//     one of its children: "defaultSword" (… "defaultAxe") with the starting weapon, "Sword1" …
//     "Sword18" (… "Axe18") with each tier; member 1 carries the strike
//     circle (MobAttack, MobPartyAttack), the essence pick-up tagged "MobEssence" (with EssenceSound),
//     the essence collection point tagged "EndPoint" and the loot pick-up tagged "MobLoot";
//   - enemies and bosses (tags "Enemy" / "Boss") sit on the strike layer `enemyLayer`, with a health
//     display in the world (group, bar, "250/250" text) and floating number templates;
//   - the road holds the spawner with its enemy pools and the boss pool, the essence and loot pools,
//     the drop points, the "Chest" point behind the party where a passing chest closes, and the
//     "Destroyer" at the left edge, where dead bodies go back to their pool;
//   - an enemy's health bar (on a dark track in a light frame) carries a trigger box tagged
//     "Healthbar", which fades the foreground obstacles it passes behind.
// Art ids: "member1".."member5" (":tierK" with a bought weapon), "enemy:N", "boss:N", "essence", "chest".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/screen_layout.h"

class CurrencyManager;
class DamageManager;
class KillCountManager;
class StageManager;
class GameStatsManager;
class MemberStats;
class MixLevels;
class AccessibilitySettings;
class SaveLoadManager;
class AutoAttack;
class SceneChange;
class LeaderManager;
class ArmorerManager;
class RelicUpgrades;
class AcheivementManager;
class RatingManager;
class SeasonalManager;
class RescueManager;
class Mob;
class Mob2;
class Mob3New;
class Mob4;
class Mob5;
class PartyMember;
class MobAttack;
class MobPartyAttack;
class SpawnEnemies;
class ObjectPool;
class BossPooler;
class EssencePool;
class LootPool;
class CreateEssence;
class CreateLoot;
class ParticleManager;
class GameManager;
class SpawnBonusGoblin;

namespace prefabs {

// The strike circle searches this physics layer; enemies and bosses live on it.
inline constexpr int kEnemyLayer = 8;
// The party's members and their pickups: they stand in each other's boxes all the way along the
// road, and nothing happens when they do, so they never come into contact with each other.
inline constexpr int kPartyLayer = 9;

// A new object under `parent`, placed `at` from it.
inline engine::GameObject& child(engine::World& w, engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 at = {}) {
    engine::GameObject& o = w.create(name, &parent);
    o.localPosition = at;
    return o;
}

// ---- the party ------------------------------------------------------------------------------------
struct MemberTuning {
    float mobDmg = 10.0f;
    // Per tier 1..18: weapon damage, gold bonus %, essence bonus %.
    std::array<int32_t, 18> wpDmg{};
    std::array<float, 18> wpGold{};
    std::array<float, 18> wpEss{};
};

// The tier values every scene shows: the same everywhere a member appears.
std::array<MemberTuning, 5> defaultMemberTuning();

struct PartyTuning {
    // Member 1 stands here; the others line up behind it, `spacing` apart.
    engine::Vec2 front{-1.0f, -2.0f};
    float spacing = 0.6f;
    // Where every member's trigger box ends on the right: the enemy stops here.
    float frontLine = -0.5f;
    float attackRange = 0.6f;
    // Centre of the strike circle from member 1.
    engine::Vec2 attackOffset{0.9f, 0.0f};
    // Essence collection point and pick-up, from member 1.
    engine::Vec2 essenceEndOffset{-1.0f, 1.5f};
    // The loot pick-up, from member 1.
    engine::Vec2 lootPickupOffset{0.2f, -0.3f};
    // The size every member is drawn at.
    engine::Vec2 memberSize{0.5f, 1.0f};
    std::array<MemberTuning, 5> members = defaultMemberTuning();
};

struct Party {
    Mob* mob = nullptr;
    Mob2* mob2 = nullptr;
    Mob3New* mob3New = nullptr;
    Mob4* mob4 = nullptr;
    Mob5* mob5 = nullptr;
    std::array<PartyMember*, 5> members{};
    MobAttack* mobAttack = nullptr;
    MobPartyAttack* partyAttack = nullptr;
    engine::GameObject* endPoint = nullptr;
    engine::GameObject* essencePickup = nullptr;
    engine::GameObject* lootPickup = nullptr;
    // Each member's figure: with its starting weapon, and with each tier of its family, one shown at
    // a time (the weapon equipping shows the one worn).
    std::array<engine::GameObject*, 5> startingWeapon{};
    std::array<std::array<engine::GameObject*, 18>, 5> weaponFigure{};
};

Party buildParty(engine::World& world, const PartyTuning& tuning = {});

// ---- the managers and the road display --------------------------------------------------------------
struct ManagerTuning {
    int32_t goldPerKill = 10;
    int32_t essPerKill = 5;
    // The double kill rolls from here to the slaying level.
    int32_t minRange = 1;
    // Starting values of the scene objects (used when no save file exists yet).
    int32_t stageNum = 0;
    double startGold = 0, startEssence = 0, startRelic = 0;
    // The kill count, the stage and the automatic switch start shown: the scene starts on the road.
    // The town starts with them put away; the scene flow brings them out on the road.
    bool roadDisplaysOpen = true;
};

// Peers of the managers that other parts of the game build; any may be left null.
struct ManagerPeers {
    SceneChange* SC = nullptr;
    LeaderManager* LM = nullptr;
    ArmorerManager* armorer = nullptr;
    RelicUpgrades* relicUpgrades = nullptr;
    AcheivementManager* achievements = nullptr;
    RatingManager* rating = nullptr;
    SeasonalManager* seasonal = nullptr;
    RescueManager* RM = nullptr;
};

struct Hud {
    engine::GameObject* canvas = nullptr;
    engine::Text *gold = nullptr, *essence = nullptr, *relic = nullptr, *relicToAdd = nullptr,
                 *goldGain = nullptr, *essGain = nullptr, *relicGain = nullptr, *killCount = nullptr,
                 *stage = nullptr;
    engine::GameObject* statsPanel = nullptr;
    engine::GameObject *autoAttackOn = nullptr, *autoAttackOff = nullptr;
    // The road displays that slide in on the road and out in town: the kill count ("KillCountOpen" /
    // "KillCountClose"), the stage ("WaveOpen" / "WaveClose") and the automatic switch ("open" / "close").
    engine::Animator *killCountPanel = nullptr, *stagePanel = nullptr, *autoAttackPanel = nullptr;
};

// Where member N's card stands along the foot of the screen (its centre's x): under the party as it
// stands, left to right, so member 1, in front, is on the right.
inline float cardX(int member) { return scenes::layout::cardX(member); }

struct Managers {
    // The top object; it survives scene loads with everything below it.
    engine::GameObject* root = nullptr;
    SaveLoadManager* saveLoad = nullptr;
    CurrencyManager* CM = nullptr;
    DamageManager* DM = nullptr;
    KillCountManager* KCM = nullptr;
    StageManager* SM = nullptr;
    GameStatsManager* GSM = nullptr;
    std::array<MemberStats*, 5> stats{};
    MixLevels* sfx = nullptr;
    AccessibilitySettings* access = nullptr;
    AutoAttack* autoAttack = nullptr;
    ManagerPeers peers;
    Hud hud;
};

Managers buildManagers(engine::World& world, const ManagerTuning& tuning = {},
                       const ManagerPeers& peers = {});
// The statistics panel on the road display (buildManagers makes it).
void buildStatistics(engine::World& world, engine::GameObject& hud, GameStatsManager& gsm, Hud& display);
// The same, with peers that live under the managers' top object (and so survive loads with it): they
// are built right after the save manager, so the load sweep still starts first.
using PeerBuilder = std::function<ManagerPeers(engine::GameObject& root)>;
Managers buildManagers(engine::World& world, const ManagerTuning& tuning, const PeerBuilder& buildPeers);

// Connects the managers and the party both ways (members' cards, damage sum, bonuses, save steps).
void wire(Managers& managers, const Party& party);

// ---- a road stage ---------------------------------------------------------------------------------
struct EnemyTuning {
    std::string art = "enemy:1";
    float maxHealth = 100.0f;
    float maxSpeed = 2.0f;
    float animWaitTime = 1.0f;
    int32_t kill = 1;
    engine::Vec2 size{0.6f, 1.2f};
    engine::Color color{};
    // The contact box, as a share of the figure.
    float boxScale = 1.0f;
    // The picture, where the lane has room for it larger than the figure: its size (zero: the
    // figure's) and how far behind the figure, away from the party, it stands; its feet stay on the
    // figure's feet.
    engine::Vec2 drawSize{};
    float drawBack = 0.0f;
};

// The boss chest: thrown up when it is handed out, then carried left with the road; opened and paid
// at the party's pick-up point, closed at the "Chest" point and put away `despawnTime` later.
struct ChestTuning {
    engine::Vec2 size{0.8f, 0.6f};
    float jumpForceX = 0.5f;
    float jumpForceY = 4.5f;
    float speed = 1.5f;
    float despawnTime = 1.0f;
    // Where it comes to rest: the road under the party's feet.
    float groundY = -2.25f;
};

// A regular enemy (tag "Enemy") or a boss (tag "Boss") on the strike layer.
engine::Template enemyTemplate(const EnemyTuning& tuning, bool boss = false);
// A floating damage number; critical ones are larger.
engine::Template floatingTextTemplate(bool critical);
// The boss chest thrown onto the road (art "chest"; its open costume shows while it is open).
engine::Template chestTemplate(const ChestTuning& tuning = {});
engine::Template essenceTemplate(float speed);

struct RoadTuning {
    // The scenery's theme ("road", "woods", ...), sliding at `roadSpeed`; none when empty.
    std::string theme;
    float roadSpeed = 1.5f;
    float spawnTime = 2.0f;
    engine::Vec2 spawnPoint{4.0f, -2.0f};
    engine::Vec2 bossSpawnPoint{4.5f, -1.8f};
    // One pool per kind of regular enemy.
    std::vector<EnemyTuning> enemies{EnemyTuning{}, EnemyTuning{"enemy:2", 120.0f, 1.8f, 1.0f, 1}};
    EnemyTuning boss{"boss:1", 1000.0f, 1.2f, 1.5f, 1, {1.0f, 1.8f}};
    int32_t enemyPoolSize = 10;
    int32_t bossPoolSize = 1;
    bool enemyPoolsGrow = true;
    bool bossPoolGrows = false;
    int32_t firstEnemySelector = 0;
    // The boss gauntlet: the spawner's pools send bosses, one kind per pool.
    bool poolsHoldBosses = false;
    int32_t essencePoolSize = 10;
    float essenceSpeed = 6.0f;
    // Where the drops appear: near the fighting point.
    engine::Vec2 essencePoint{-0.2f, -1.6f};
    engine::Vec2 lootPoint{0.2f, -1.6f};
    int32_t lootPoolSize = 1;
    ChestTuning chest;
    // Where a passing chest closes, behind the party.
    float chestPointX = -3.0f;
    float destroyerX = -5.0f;
};

struct Road {
    // The top object of the road's own pieces (the scenery stands beside it).
    engine::GameObject* root = nullptr;
    // The strip that carries what lies on the road (null without scenery), and the game manager.
    engine::GameObject* onTheRoad = nullptr;
    GameManager* gameManager = nullptr;
    SpawnEnemies* spawner = nullptr;
    std::vector<ObjectPool*> enemyPools;
    BossPooler* bossPool = nullptr;
    EssencePool* essencePool = nullptr;
    LootPool* lootPool = nullptr;
    CreateEssence* createEssence = nullptr;
    CreateLoot* createLoot = nullptr;
    ParticleManager* particles = nullptr;
    engine::GameObject* destroyer = nullptr;
    engine::GameObject* chestPoint = nullptr;
};

Road buildRoad(engine::World& world, const RoadTuning& tuning = {});

// ---- the bonus goblin -------------------------------------------------------------------------------
// The goblin paces a lane at the front of the road, between two turning points tagged "leftTrigger"
// and "rightTrigger"; it comes in from beyond the right edge. Art "goblin", tag "BonusGoblin".
struct GoblinTuning {
    float speed = 1.2f;
    float laneY = -3.1f;
    float spawnX = 4.2f;
    float leftTurnX = -3.2f;
    float rightTurnX = 3.6f;
    engine::Vec2 size{0.8f, 0.8f};
};

struct Goblin {
    SpawnBonusGoblin* spawner = nullptr;
    ObjectPool* pool = nullptr;
};

// The goblin's spawner, its pool of one and its turning points, under `parent`: they live as long as
// it does (the managers' top object, which survives every load).
Goblin buildBonusGoblin(engine::World& world, engine::GameObject& parent, const GoblinTuning& tuning = {});

} // namespace prefabs
