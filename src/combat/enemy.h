// An enemy or a boss on the road (tag "Enemy" or "Boss"). It walks left until it meets the party,
// takes the party's blows against the one health value every enemy in the scene shares, and when
// that falls below 1 runs its kill sequence: its drops, the defeat (rewards::onDefeat: what it pays,
// counts and writes), the wave-skip roll and the death animation, after which the spawner may send
// the next one and the body walks off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "combat/blow_target.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/ui.h"
#include "engine/world.h"

class KillCountManager;
class StageManager;
class LeaderManager;
class MixLevels;
class RunState;
class SpawnEnemies;
class MobAttack;
class NextScene;
class CreateEssence;
class CreateLoot;
class DamageManager;
class RelicLevels;
class Mob;
struct EnemyHealth;

class Enemy : public engine::Behaviour, public BlowTarget {
  public:
    // The health of the enemy being fought, shared by every enemy and boss in the scene (the world's).
    float& health();

    // Set on the template.
    float maxHealth = 100.0f;
    float maxSpeed = 1.0f;
    float animWaitTime = 1.0f;
    int32_t kill = 1;
    engine::Ref<engine::Image> enemyHealthBar;
    engine::Ref<engine::CanvasGroup> healthCanvas;
    engine::Ref<engine::Text> healthText;
    engine::Template floatingTextTemplate;
    engine::Template critFloatingTextTemplate;
    engine::Ref<engine::GameObject> combatTextLocation;
    engine::Ref<engine::ParticleEffect> burst;

    // Run-time state.
    float speed = 0.0f;
    bool isDead = false;
    bool animFinished = false;
    bool playerFound = false;

    // Looked up when the object starts.
    engine::Ref<engine::Animator> enemyAnim;
    engine::Ref<KillCountManager> killCount;
    engine::Ref<StageManager> SM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<MixLevels> sfx;
    engine::Ref<RunState> SC;
    engine::Ref<SpawnEnemies> SE;
    engine::Ref<SpawnEnemies> enemySpawn;
    engine::Ref<MobAttack> mobAttack;
    engine::Ref<NextScene> nextScene;
    engine::Ref<CreateEssence> spawnEss;
    engine::Ref<CreateLoot> loot;
    engine::Ref<DamageManager> dmgManager;
    engine::Ref<RelicLevels> relicUpgrades;
    engine::Ref<Mob> mob;

    // A blow of the party, of the damage it was struck with.
    void TakeDamage(float damage) override;
    // The critical roll and the floating number of one blow; the damage it deals.
    float GetDamage(float combatDamage);
    void ShowFloatingText();
    void ShowCritFloatingText();
    // One step of walking left.
    void EnemyMovement();
    // Waits out the death animation, then frees the spawner and lets the body walk off.
    engine::Routine WaitForAnimation();

    // The gauntlet's boss health for a kill count and a hunting mode (0 for none).
    static float gauntletHealth(int32_t killCount, int huntingMode);
    // The maximum health after the first-start rescaling, or nothing when nothing is rescaled.
    struct Scaling {
        int32_t stageNum = 0;
        bool leader1 = false;
        int32_t frailty = 0;
        bool gauntlet = false;
        int huntingMode = 0;
    };
    static std::optional<float> scaledMaxHealth(float base, const Scaling& s);
    // The floating number's text for a blow, or nothing when the template keeps its own.
    static std::optional<std::string> floatingNumber(float damage);

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;
    void onContactEnd(engine::GameObject& other) override;

  private:
    EnemyHealth* shared_ = nullptr;
    void refreshHealthText();
    void showFloating(const engine::Template& t, float damage);
    void killSequence();
    int huntingMode() const;
    bool inGauntlet() const;
    std::string sceneName() const;
};
