/*
 * Drives an enemy through engine callbacks: activation fills the health, the first start rescales
 * the maximum, contacts turn fighting on and off, and the per-frame update walks the body and
 * notices death. Blows arrive through TakeDamage, which has GetDamage roll the critical and draw
 * the number, then lowers the shared health. A blow never kills directly: a later update sees
 * health below 1 and runs the kill sequence, with isDead keeping it to one run per activation. A
 * delayed routine then releases the spawner and the body.
 */
#include "combat/enemy.h"

#include <cmath>

#include "combat/damage_manager.h"
#include "combat/drops.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "combat/mob_attack.h"
#include "combat/next_scene.h"
#include "combat/spawn_enemies.h"
#include "economy/defeat.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/relic_levels.h"
#include "economy/run_state.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "settings/haptics.h"
#include "settings/mix_levels.h"
#include "shared/arithmetic.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
// Both names are compared exactly with the active scene's name, so a renamed scene must be renamed
// here too, or the gauntlet falls back to the ordinary health and boss rules and the winter flag
// stays false.
constexpr const char* kGauntletScene = "BridgeofMalevolence";
constexpr const char* kSeasonalScene = "WinterTerrorland";

void setAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

// Enemies and bosses grow 2, 4, 6, 8 or 10 times tougher in the hunting modes.
float enemyHuntingFactor(int mode) { return static_cast<float>(2 * mode); }
} // namespace

float& Enemy::health() {
    // The address is kept after the first call, so the world's EnemyHealth must stay in place for
    // as long as this enemy uses it.
    if (!shared_) shared_ = &world().state<EnemyHealth>();
    return shared_->health;
}

std::string Enemy::sceneName() const { return world().activeSceneName(); }
bool Enemy::inGauntlet() const { return sceneName() == kGauntletScene; }
int Enemy::huntingMode() const { return SC ? SC->activeHuntingMode() : 0; }

// Counts up to 1 are fixed steps; from 2 on health follows the square root, so k = 4 gives 2 * 250
// = 500, and hunting mode 2 multiplies that by 4 to 2000.
float Enemy::gauntletHealth(int32_t k, int mode) {
    float h;
    if (k <= 0) {
        h = 200.0f;
    } else if (k == 1) {
        h = 250.0f;
    } else {
        h = shared::roundEven(std::sqrt(static_cast<float>(k)) * 250.0f);
    }
    if (mode > 0) h = h * enemyHuntingFactor(mode);
    return h;
}

// Frailty is a percentage taken off, but its base differs by branch. With M = 100, stage 16 and
// frailty 25, leader 1 gives 440 - 25 = 415 (a share of the unscaled M), while no leader gives 400
// - 100 = 300 (a share of the stage-scaled M).
std::optional<float> Enemy::scaledMaxHealth(float M, const Scaling& s) {
    const float root = std::sqrt(static_cast<float>(s.stageNum));
    const float f = static_cast<float>(s.frailty);
    if (s.leader1 && s.frailty < 1) {
        M = std::floor((M * root) * 1.1f);
    } else if (s.leader1) {
        M = std::floor((M * root) * 1.1f + M * (f / -100.0f));
    } else if (s.frailty >= 1) {
        M = std::floor(M * root + (M * root) * (f / -100.0f));
    } else if (!s.gauntlet) {
        M = shared::roundEven(root * static_cast<float>(shared::truncateToInt(M)));
    } else {
        // Returning here also skips the hunting factor below, which gauntletHealth has already
        // applied to the maximum set in onEnable.
        return std::nullopt;
    }
    if (s.huntingMode > 0) M = M * enemyHuntingFactor(s.huntingMode);
    return M;
}

std::optional<std::string> Enemy::floatingNumber(float damage) { return shared::abbreviatedDamage(damage); }

void Enemy::refreshHealthText() {
    shared::setText(healthText, engine::dotnet::formatCustom(health(), "#0") + "/" +
                                    engine::dotnet::formatCustom(maxHealth, "#0"));
}

void Enemy::onEnable() {
    // Each activation, the first included.
    SC = world().the<RunState>();
    // Looked up here as well as in onStart, because the gauntlet health below needs the kill count
    // on the first activation too.
    killCount = world().findObjectOfType<KillCountManager>();
    relicUpgrades = world().the<RelicLevels>();
    animFinished = false;
    isDead = false;
    if (inGauntlet()) {
        maxHealth = gauntletHealth(killCount ? killCount->killCount : 0, huntingMode());
        // This writes the shared value, so activating any enemy refills the health that every
        // other active enemy reads.
        health() = maxHealth;
    } else {
        health() = maxHealth;
    }
    refreshHealthText();
    shared::setFill(enemyHealthBar, 1.0f);
    setAlpha(healthCanvas, 0.0f);
    speed = maxSpeed;
}

void Enemy::onStart() {
    engine::World& w = world();
    enemyAnim = gameObject().get<engine::Animator>();
    killCount = w.findObjectOfType<KillCountManager>();
    SM = w.findObjectOfType<StageManager>();
    LM = w.findObjectOfType<LeaderManager>();
    sfx = w.findObjectOfType<MixLevels>();
    SC = w.the<RunState>();
    SE = w.findObjectOfType<SpawnEnemies>();
    enemySpawn = SE;
    mobAttack = w.findObjectOfType<MobAttack>();
    nextScene = w.findObjectOfType<NextScene>();
    spawnEss = w.findObjectOfType<CreateEssence>();
    loot = w.findObjectOfType<CreateLoot>();
    dmgManager = w.findObjectOfType<DamageManager>();
    relicUpgrades = w.the<RelicLevels>();
    mob = w.findObjectOfType<Mob>();
    // The stage an enemy walks in holds the party, its spawner, drops and exit; the managers come
    // from town.
    shared::expectWired(*this, "Enemy",
                        {{"killCount", bool(killCount)},
                         {"SM", bool(SM)},
                         {"LM", bool(LM)},
                         {"sfx", bool(sfx)},
                         {"SC", bool(SC)},
                         {"SE", bool(SE)},
                         {"mobAttack", bool(mobAttack)},
                         {"nextScene", bool(nextScene)},
                         {"spawnEss", bool(spawnEss)},
                         {"loot", bool(loot)},
                         {"dmgManager", bool(dmgManager)},
                         {"relicUpgrades", bool(relicUpgrades)},
                         {"mob", bool(mob)}});
    animFinished = false;
    setAlpha(healthCanvas, 0.0f);
    speed = maxSpeed;
    isDead = false;

    Scaling s;
    s.stageNum = SM ? SM->stageNum : 0;
    s.leader1 = LM && LM->leads(1);
    s.frailty = relicUpgrades ? relicUpgrades->frailtyUpgradeLevel : 0;
    s.gauntlet = inGauntlet();
    s.huntingMode = huntingMode();
    if (auto scaled = scaledMaxHealth(maxHealth, s)) {
        // The scaled result replaces its own input, so a second pass would compound it. Later
        // activations outside the gauntlet refill from this already scaled maximum.
        maxHealth = *scaled;
        health() = maxHealth;
    }
    refreshHealthText();
}

void Enemy::TakeDamage(float damage) {
    // isDead is tested apart from the health because a newly activated enemy refills the shared
    // value while this body may still be around.
    if (health() < 0.0f || isDead || !playerFound) return;
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    // GetDamage dereferences dmgManager unchecked, so it must be known to exist before that call.
    if (!dmgManager) return;
    if (mobAttack && !mobAttack->attackStarted) mobAttack->attackStarted = true;
    const float dealt = GetDamage(damage);
    // The result is not clamped: a blow of 120 against 100 leaves -20, and onUpdate acts on it
    // later.
    health() -= dealt;
    shared::setFill(enemyHealthBar, health() / maxHealth);
    refreshHealthText();
    if (sfx) sfx->EnemyHitSound();
}

float Enemy::GetDamage(float combatDamage) {
    const int32_t roll = random().rangeInt(0, 100);
    // A roll equal to critChance counts, so a chance of 5 makes rolls 0 through 5 critical; a
    // critical blow of 40 then deals 120.
    const bool critical = dmgManager->critChance >= static_cast<float>(roll);
    const float dealt = critical ? combatDamage * 3.0f : combatDamage;
    // The party's total carries the blow as struck, a critical one tripled.
    dmgManager->totalMobDmg = dealt;
    showFloating(critical ? critFloatingTextTemplate : floatingTextTemplate, dealt);
    if (critical) buzz(world(), Buzz::Critical);
    return dealt;
}

void Enemy::ShowFloatingText() { showFloating(floatingTextTemplate, dmgManager ? dmgManager->totalMobDmg : 0.0f); }
void Enemy::ShowCritFloatingText() {
    showFloating(critFloatingTextTemplate, dmgManager ? dmgManager->totalMobDmg : 0.0f);
}

// The copy becomes a child of this enemy. An empty template shows nothing, yet the blow still
// counts, since GetDamage returns its damage regardless.
void Enemy::showFloating(const engine::Template& t, float damage) {
    if (!t.build) return;
    engine::Vec2 at = combatTextLocation ? combatTextLocation->position() : gameObject().position();
    engine::GameObject& copy = world().instantiate(t, at, &gameObject());
    if (auto text = floatingNumber(damage))
        if (auto* label = copy.getInChildren<engine::Text>()) label->text = *text;
}

void Enemy::EnemyMovement() {
    engine::Vec2 p = gameObject().localPosition;
    p.x -= speed * smoothDeltaTime();
    gameObject().localPosition = p;
}

void Enemy::onUpdate() {
    if (!playerFound) EnemyMovement();
    // A body whose death animation is over walks off at twice the pace while the health stays low.
    if (health() < 1.0f && animFinished) EnemyMovement();
    if (health() >= 1.0f || isDead) return;
    killSequence();
}

void Enemy::killSequence() {
    engine::World& w = world();
    SE = w.findObjectOfType<SpawnEnemies>();
    killCount = w.findObjectOfType<KillCountManager>();
    const std::string& tag = gameObject().tag;
    const bool boss = tag == "Boss";
    rewards::Defeat defeat{rewards::Defeat::Kind::Enemy, kill, sceneName() == kSeasonalScene};
    if (boss && inGauntlet()) {
        // Overwrites the template's value before the defeat is rebuilt, so a gauntlet boss counts
        // as one kill whatever was configured.
        kill = 1;
        defeat = {rewards::Defeat::Kind::GauntletBoss, kill, defeat.winterRun};
        if (sfx) sfx->EnemySmokeSound();
        // The gauntlet clears the boss trigger and counter at once; other defeats leave the
        // spawner alone until WaitForAnimation ends.
        if (SE) {
            SE->bossTriggered = false;
            SE->bossSpawnCounter = 0;
        }
    } else if (boss) {
        defeat.kind = rewards::Defeat::Kind::Boss;
        if (sfx) sfx->EnemySmokeSound();
        if (loot) loot->LootCreation();
    }
    setAlpha(healthCanvas, 0.0f);
    // Essence comes from everything but bosses, while loot comes only from bosses outside the
    // gauntlet.
    if (!boss && spawnEss) spawnEss->EssenceCreation();
    if (tag == "Enemy" && burst) burst->play();
    if (mob) mob->enemyEngaged = false;
    if (mobAttack) mobAttack->attackStarted = false;
    if (boss || tag == "Enemy") rewards::onDefeat(w, defeat);
    shared::trigger(enemyAnim, "death");
    if (nextScene) nextScene->WaveSkipCalc();
    startRoutine(WaitForAnimation());
    // From here onUpdate returns before reaching this sequence, so rewards are paid once although
    // health stays below 1 for many frames.
    isDead = true;
}

engine::Routine Enemy::WaitForAnimation() {
    co_await engine::Seconds{animWaitTime};
    // Clearing these only after the wait keeps enemySpawned set while the death animation plays.
    if (SE) {
        SE->enemySpawned = false;
        SE->bossTriggered = false;
    }
    animFinished = true;
    // At the end of the road the party keeps standing when the last body walks off.
    if (mob && !mob->endOfTheRoadCheck) mob->enemyFound = false;
    playerFound = false;
}

void Enemy::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Mob") {
        // Only the "Enemy" tag registers itself as the party's target here; a boss still starts
        // fighting through playerFound below.
        if (Mob* lead = other.get<Mob>(); lead && gameObject().tag == "Enemy") lead->enemy = this;
        playerFound = true;
        shared::setBool(enemyAnim, "playerFound", true);
        setAlpha(healthCanvas, 1.0f);
    } else if (other.tag == "Destroyer") {
        // Switched off rather than destroyed, so the object can be activated again, and onEnable
        // then resets its health and death flags.
        gameObject().setActive(false);
    }
}

void Enemy::onContactEnd(engine::GameObject& other) {
    if (other.tag == "Mob") playerFound = false;
}
