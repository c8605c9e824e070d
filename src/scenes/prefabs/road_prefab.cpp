/*
 * Describes how enemies, essence, the boss chest and floating numbers are put together, and lays
 * out the road that uses them. Each template function returns a name and a builder that sets up
 * one object with its children and points its behaviour at them. buildRoad hands the enemy,
 * essence and chest templates to pools, while the number templates travel inside each enemy. It
 * then places the spawner, drop points, particles and the two trigger boxes that end a chest's or
 * a body's trip, and returns pointers to them. Pools and spawner get their settings after being
 * added, so they can use them only once they start.
 */
#include "scenes/prefabs/road_prefabs.h"

#include "combat/drops.h"
#include "combat/enemy.h"
#include "combat/essence.h"
#include "combat/floating_text.h"
#include "combat/move_2d.h"
#include "combat/particles.h"
#include "combat/pools.h"
#include "combat/spawn_enemies.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "engine/ui.h"
#include "scenes/prefabs/motions.h"
#include "scenes/scenery.h"
#include "settings/accessibility_settings.h"

namespace prefabs {

// The builder runs after this function has returned, so it captures the flag by value. The other
// templates copy their tuning for the same reason.
engine::Template floatingTextTemplate(bool critical) {
    return {critical ? "CritFloatingText" : "FloatingText", [critical](engine::GameObject& o) {
                engine::World& w = o.world();
                auto& f = o.add<FloatingText>();
                f.randomIntesity = {0.3f, 0.15f, 0.0f};
                // The label is the number's child, so the look moves it as it likes.
                engine::GameObject& label = child(w, o, "Number");
                auto& text = label.add<engine::Text>("0", critical ? 88.0f : 60.0f);
                text.color = critical ? engine::Color::rgb(255, 196, 40) : engine::Color::rgb(255, 255, 255);
                text.bold = true;
                text.outline = critical ? 8.0f : 6.0f;
                text.outlineColor = critical ? engine::Color::rgb(110, 24, 8) : engine::Color::rgb(28, 18, 30);
                // The flash hangs under the number's object and not under the label, so the
                // label's pop and rise don't carry it along.
                engine::GameObject& flash = child(w, o, "Flash");
                // A plain blow's flash is a spark; a critical one a burst of light.
                if (!critical) flash.localScale = {0.55f, 0.55f};
                auto& burst = flash.add<engine::ParticleEffect>();
                burst.kind = "flash";
                burst.color = critical ? engine::Color::rgb(255, 200, 60) : engine::Color::rgb(255, 240, 200);
                burst.count = critical ? 10 : 6;
                burst.duration = critical ? 0.22f : 0.12f;
                auto& look = o.add<FloatingTextLook>();
                look.critical = critical;
                look.label = &label;
                look.flash = &burst;
                // A plain number keeps the pop and rise that FloatingTextLook starts with; only a
                // critical one overrides them.
                if (critical) {
                    look.popScale = 2.1f;
                    look.popSeconds = 0.12f;
                    look.rise = 1.1f;
                }
            }};
}

engine::Template enemyTemplate(const EnemyTuning& t, bool boss) {
    return {boss ? "Boss" : "Enemy", [t, boss](engine::GameObject& o) {
                engine::World& w = o.world();
                o.tag = boss ? "Boss" : "Enemy";
                o.layer = kEnemyLayer;
                // Only the width decides whether a separate picture size is in use, so a tuning
                // that sets drawSize must give both width and height.
                const engine::Vec2 drawn = t.drawSize.x > 0 ? t.drawSize : t.size;
                auto& picture = o.add<engine::Sprite>(t.art, drawn, t.color, 5);
                // It faces the party on its left, so a larger picture grows back to the right.
                picture.offset = {t.drawBack, (drawn.y - t.size.y) / 2.0f};
                const float top = picture.offset.y + drawn.y / 2.0f;
                // Contact follows the figure's size, not the drawn picture, so a larger drawSize
                // changes the look without changing where the enemy is met or hit.
                o.add<engine::BoxCollider>(t.size * t.boxScale);
                // The death animation gets the same animWaitTime as the Enemy behaviour below;
                // keep the two on one value so that the look and the logic of dying last equally
                // long.
                o.add<engine::Animator>(motions::enemy(t.animWaitTime));

                // The health display stands over the head, in the world: a bar on a dark track in a
                // light frame that reads over any scenery, wider and gilded for a boss. Its box,
                // tagged "Healthbar", fades the obstacles it passes behind.
                const engine::Vec2 barSize = boss ? engine::Vec2{1.6f, 0.18f} : engine::Vec2{0.9f, 0.12f};
                // Each layer adds 0.05 in both directions, a rim of 0.025 on every side. A boss's
                // bar of 1.6 by 0.18 gives a track of 1.65 by 0.23 and a frame of 1.7 by 0.28; the
                // corner radii below shrink inwards to match.
                const engine::Vec2 trackSize = barSize + engine::Vec2{0.05f, 0.05f};
                const engine::Vec2 frameSize = trackSize + engine::Vec2{0.05f, 0.05f};
                engine::GameObject& canvas = child(w, o, "HealthCanvas", {0.0f, top + 0.25f});
                canvas.tag = "Healthbar";
                canvas.add<engine::BoxCollider>(engine::Vec2{frameSize.x, 0.4f});
                auto& group = canvas.add<engine::CanvasGroup>();
                // The display starts out invisible; Enemy receives this group as healthCanvas and
                // so can bring it into view.
                group.alpha = 0.0f;
                engine::GameObject& frame = child(w, canvas, "Frame");
                frame.size = frameSize;
                auto& frameImage = frame.add<engine::Image>(boss ? engine::Color::rgb(232, 188, 72)
                                                                 : engine::Color::rgb(236, 226, 204));
                frameImage.raycastTarget = false;
                frameImage.cornerRadius = 5.0f;
                engine::GameObject& track = child(w, canvas, "Track");
                track.size = trackSize;
                auto& trackImage = track.add<engine::Image>(engine::Color::rgb(25, 18, 24));
                trackImage.raycastTarget = false;
                trackImage.cornerRadius = 3.5f;
                engine::GameObject& bar = child(w, canvas, "Bar");
                bar.size = barSize;
                auto& image = bar.add<engine::Image>(boss ? engine::Color::rgb(220, 50, 60) : engine::Color::rgb(200, 40, 40));
                image.fill = engine::Fill::Horizontal;
                image.raycastTarget = false;
                image.cornerRadius = 2.5f;
                auto& health = bar.add<StateColouring>(); // the palette the player chose
                health.state = StateColour::Health;
                health.image = &image;
                // Measured from the frame's upper edge: 0.11 + 0.14 = 0.25 above the canvas centre
                // for a regular enemy, 0.14 + 0.14 = 0.28 for a boss.
                engine::GameObject& label = child(w, canvas, "HealthText", {0.0f, frameSize.y / 2.0f + 0.14f});
                auto& text = label.add<engine::Text>("0/0", boss ? 24.0f : 20.0f);
                text.bold = true;
                text.outline = 3.0f;
                // A child of the enemy and not of the canvas, so damage numbers placed here don't
                // depend on the group's alpha, which starts at zero.
                engine::GameObject& textPoint = child(w, o, "CombatText", {0.0f, top + 0.5f});
                engine::GameObject& burstObject = child(w, o, "Burst");
                auto& burst = burstObject.add<engine::ParticleEffect>();
                // A beaten enemy pops: a ring and shards of light.
                burst.kind = "pop";
                burst.color = engine::Color::rgb(255, 226, 150);
                burst.count = 12;
                burst.duration = 0.35f;

                // Added last because it is given pointers to the group, bar, text and burst made
                // above. They belong to this same copy, so each pooled enemy drives its own
                // display.
                Enemy& e = o.add<Enemy>();
                e.maxHealth = t.maxHealth;
                e.maxSpeed = t.maxSpeed;
                e.animWaitTime = t.animWaitTime;
                e.kill = t.kill;
                e.healthCanvas = &group;
                e.enemyHealthBar = &image;
                e.healthText = &text;
                e.combatTextLocation = &textPoint;
                e.burst = &burst;
                e.floatingTextTemplate = floatingTextTemplate(false);
                e.critFloatingTextTemplate = floatingTextTemplate(true);
            }};
}

engine::Template essenceTemplate(float speed) {
    return {"Essence", [speed](engine::GameObject& o) {
                o.tag = "Essence";
                o.add<engine::Sprite>("essence", engine::Vec2{0.3f, 0.3f}, engine::Color{}, 20);
                // The radius is half the sprite's 0.3, so the contact circle just fills the
                // picture.
                o.add<engine::CircleCollider>(0.15f);
                o.add<Essence>().speed = speed;
            }};
}

engine::Template chestTemplate(const ChestTuning& t) {
    return {"Chest", [t](engine::GameObject& o) {
                engine::World& w = o.world();
                o.tag = "Loot";
                o.add<engine::BoxCollider>(t.size);
                o.add<engine::Body>().groundY = t.groundY;
                // The closed chest, and over it the open one, shown while the chest is open; both lie
                // on the road, under the figures standing on the same line.
                child(w, o, "Closed").add<engine::Sprite>("chest", t.size, engine::Color{}, 3);
                engine::GameObject& open = child(w, o, "Opened");
                // Both pictures use the same art; the SpriteMesh frame picks the open one, and
                // drawing order 4 puts it over the closed chest's 3.
                open.add<engine::Sprite>("chest", t.size, engine::Color{}, 4);
                open.add<engine::SpriteMesh>().frame = 1;
                auto& anim = open.add<engine::Animator>(motions::chest());
                engine::GameObject& burstObject = child(w, o, "ChestBurst", {0.0f, 0.2f});
                auto& burst = burstObject.add<engine::ParticleEffect>();
                burst.kind = "sparkle";
                burst.color = engine::Color::rgb(255, 215, 90);
                burst.count = 24;
                Move2D& chest = o.add<Move2D>();
                chest.jumpForceX = t.jumpForceX;
                chest.jumpForceY = t.jumpForceY;
                // This speed is set apart from the scenery's roadSpeed. Both default to 1.5, which
                // makes the chest look as if it lies on the road; change one alone and it slides
                // against the ground.
                chest.speed = t.speed;
                chest.despawnTime = t.despawnTime;
                chest.chestAnim = &anim;
                chest.chestBurst = &burst;
            }};
}

Road buildRoad(engine::World& w, const RoadTuning& t) {
    Road r;
    // With no theme, onTheRoad and gameManager stay null, so callers must check them before use.
    if (!t.theme.empty()) {
        scenes::Scenery scenery = scenes::buildScenery(w, t.theme, /*scrolls=*/true, t.roadSpeed);
        r.onTheRoad = scenery.road;
        r.gameManager = scenery.manager;
    }
    engine::GameObject& root = w.create("Road");
    r.root = &root;

    engine::GameObject& spawnerObject = child(w, root, "Spawner");
    SpawnEnemies& spawner = spawnerObject.add<SpawnEnemies>();
    r.spawner = &spawner;
    spawner.spawnTime = t.spawnTime;
    spawner.enemySelector = t.firstEnemySelector;
    spawner.spawnLocation = &child(w, root, "SpawnPoint", t.spawnPoint);
    spawner.bossSpawnLocation = &child(w, root, "BossSpawnPoint", t.bossSpawnPoint);
    // The copies wait off screen, to the right of the road.
    const engine::Vec2 offstage{t.spawnPoint.x + 4.0f, t.spawnPoint.y};
    // Pool names count from 1 while the lists count from 0: enemies[0] fills "EnemyPool1", and the
    // same index finds it in objectPools and enemyPools. An empty enemies list leaves the spawner
    // with no pools.
    for (size_t i = 0; i < t.enemies.size(); ++i) {
        ObjectPool& pool = child(w, root, "EnemyPool" + std::to_string(i + 1), offstage).add<ObjectPool>();
        // With poolsHoldBosses set, these pools turn out objects tagged "Boss" with the wide
        // gilded bar, though their numbers still come from the enemies list.
        pool.pooledObject = enemyTemplate(t.enemies[i], t.poolsHoldBosses);
        pool.pooledAmount = t.enemyPoolSize;
        pool.willIncrease = t.enemyPoolsGrow;
        spawner.objectPools.emplace_back(&pool);
        r.enemyPools.push_back(&pool);
    }
    // Made even when the regular pools hold bosses. It stays out of the spawner's objectPools and
    // is handed back as bossPool.
    BossPooler& bosses = child(w, root, "BossPool", offstage).add<BossPooler>();
    bosses.pooledObject = enemyTemplate(t.boss, true);
    bosses.pooledAmount = t.bossPoolSize;
    bosses.willIncrease = t.bossPoolGrows;
    r.bossPool = &bosses;

    EssencePool& essence = child(w, root, "EssencePool", offstage).add<EssencePool>();
    essence.pooledObject = essenceTemplate(t.essenceSpeed);
    essence.pooledAmount = t.essencePoolSize;
    r.essencePool = &essence;
    LootPool& loot = child(w, root, "LootPool", offstage).add<LootPool>();
    loot.pooledObject = chestTemplate(t.chest);
    loot.pooledAmount = t.lootPoolSize;
    r.lootPool = &loot;

    // Neither the road's root nor this object is given an offset, so the drop points in the tuning
    // read as plain road positions.
    engine::GameObject& drops = child(w, root, "Drops");
    r.createEssence = &drops.add<CreateEssence>();
    r.createEssence->essenceLocation = &child(w, drops, "EssencePoint", t.essencePoint);
    r.createLoot = &drops.add<CreateLoot>();
    r.createLoot->lootLocation = &child(w, drops, "LootPoint", t.lootPoint);

    engine::GameObject& particles = child(w, root, "Particles");
    ParticleManager& pm = particles.add<ParticleManager>();
    pm.essBurst = &child(w, particles, "EssBurst").add<engine::ParticleEffect>();
    pm.goldBurst = &child(w, particles, "GoldBurst").add<engine::ParticleEffect>();
    pm.smokeBurst = &child(w, particles, "SmokeBurst").add<engine::ParticleEffect>();
    r.particles = &pm;

    // With the defaults the box covers x from -5.25 to -4.75 and y from -5 to 1, tall enough to
    // catch bodies of differing heights. It must lie left of the party, or enemies would be taken
    // off before the fight.
    engine::GameObject& destroyer = child(w, root, "Destroyer", {t.destroyerX, t.spawnPoint.y});
    destroyer.tag = "Destroyer";
    destroyer.add<engine::BoxCollider>(engine::Vec2{0.5f, 6.0f});
    r.destroyer = &destroyer;

    // Keep this left of the party's loot pick-up: a chest moving left has to be opened and paid
    // there before it closes here. By default the pick-up box ends at -1.0 and this one begins at
    // -2.85.
    engine::GameObject& chestPoint = child(w, root, "ChestPoint", {t.chestPointX, t.spawnPoint.y});
    chestPoint.tag = "Chest";
    chestPoint.add<engine::BoxCollider>(engine::Vec2{0.3f, 3.0f});
    r.chestPoint = &chestPoint;
    return r;
}

} // namespace prefabs
