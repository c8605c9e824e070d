// A road stage with the party and the managers, played headless: the scene the combat, economy and
// save tests share. `restart()` closes the game and opens it again over the same data directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/enemy.h"
#include "combat/enemy_health.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "combat/particles.h"
#include "combat/pools.h"
#include "combat/spawn_enemies.h"
#include "combat/stats_manager.h"
#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "meta/acheivement_manager.h"
#include "persistence/save_store.h"
#include "runs/scene_change.h"
#include "scenes/prefabs/road_prefabs.h"
#include "support/temp_dir.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"

namespace roadtest {

using support::freshDir;

// The game's files, with every write noted in order.
struct RecordingFiles : engine::Files {
    explicit RecordingFiles(std::unique_ptr<engine::Files> inner, std::vector<std::string>& writes)
        : inner_(std::move(inner)), writes_(writes) {}
    const std::filesystem::path& dataDir() const override { return inner_->dataDir(); }
    bool exists(const std::filesystem::path& path) const override { return inner_->exists(path); }
    std::optional<std::vector<uint8_t>> read(const std::filesystem::path& path) const override {
        return inner_->read(path);
    }
    using engine::Files::writeAtomic;
    engine::WriteResult writeAtomic(const std::filesystem::path& path, const uint8_t* data, size_t size,
                                    bool durable) override {
        writes_.push_back("/" + path.filename().string());
        return inner_->writeAtomic(path, data, size, durable);
    }
    bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return inner_->moveAside(from, to);
    }

  private:
    std::unique_ptr<engine::Files> inner_;
    std::vector<std::string>& writes_;
};

// Where a tap lands on the open road (no interface there).
inline constexpr engine::Vec2 kRoadTap{360, 700};

struct RoadFixture : ::testing::Test {
    std::filesystem::path dir = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    prefabs::ManagerTuning managerTuning{};
    prefabs::RoadTuning roadTuning{};
    prefabs::PartyTuning partyTuning{};
    std::string sceneName = "Road";
    std::vector<std::string> writes;
    std::optional<engine::World> world;
    std::optional<engine::HeadlessRunner> run;
    prefabs::Managers managers;
    prefabs::Party party;
    prefabs::Road road;
    SceneChange* SC = nullptr;
    LeaderManager* LM = nullptr;
    ArmorerManager* armorer = nullptr;
    RelicUpgrades* RU = nullptr;
    AcheivementManager* AM = nullptr;

    RoadFixture() {
        managerTuning.stageNum = 1;
        roadTuning.enemies = {prefabs::EnemyTuning{"enemy:1", 100.0f, 4.0f, 0.5f, 1}};
    }
    ~RoadFixture() override {
        run.reset();
        world.reset();
        std::filesystem::remove_all(dir);
    }

    // Builds the scene and runs its first frame.
    void open() {
        engine::Platform platform = engine::Platform::headless(dir, 11);
        platform.files = std::make_unique<RecordingFiles>(std::move(platform.files), writes);
        world.emplace(std::move(platform));
        run.emplace(*world, 1.0f / 30.0f);
        auto build = [this](engine::World& w) {
            // Peers whose behaviour belongs to other parts: present for their fields only.
            engine::GameObject& town = w.create("TownServices");
            SC = &town.add<SceneChange>();
            SC->anim[SceneChange::bossAlert] = &w.create("BossAlert", &town).add<engine::Animator>();
            LM = &town.add<LeaderManager>();
            armorer = &town.add<ArmorerManager>();
            RU = &town.add<RelicUpgrades>();
            AM = &town.add<AcheivementManager>();
            SC->setEnabled(false);
            LM->setEnabled(false);
            prefabs::ManagerPeers peers{SC, LM, armorer, RU, AM, nullptr, nullptr};
            managers = prefabs::buildManagers(w, managerTuning, peers);
            party = prefabs::buildParty(w, partyTuning);
            prefabs::wire(managers, party);
            road = prefabs::buildRoad(w, roadTuning);
        };
        world->registerScene("Road", build);
        world->registerScene("BridgeofMalevolence", build);
        world->loadScene(sceneName);
        run->frame();
    }
    // Closes the game (the quit sweep runs) and opens it again over the same files.
    void restart(bool quitSweep = true) {
        if (quitSweep) world->notifyQuit();
        run.reset();
        world.reset();
        open();
    }

    engine::World& w() { return *world; }
    std::filesystem::path file(const std::string& name) const { return dir / name.substr(1); }

    Enemy* activeEnemy() {
        for (Enemy* e : w().findObjectsOfType<Enemy>())
            if (e->gameObject().tag == "Enemy" && !e->isDead) return e;
        return nullptr;
    }
    Enemy* activeBoss() {
        for (Enemy* e : w().findObjectsOfType<Enemy>())
            if (e->gameObject().tag == "Boss" && !e->isDead) return e;
        return nullptr;
    }
    // Runs until an enemy (or boss) stands in front of the party.
    Enemy* waitForFight(bool boss = false, double maxSeconds = 30) {
        Enemy* found = nullptr;
        run->runUntil(
            [&] {
                found = boss ? activeBoss() : activeEnemy();
                return found && found->playerFound;
            },
            maxSeconds);
        return found && found->playerFound ? found : nullptr;
    }
    void tap() { run->tap(kRoadTap); }
    // Taps until the fought enemy dies, then one more frame for its kill sequence.
    void tapUntilDead(Enemy& e, int maxTaps = 200) {
        for (int i = 0; i < maxTaps && !e.isDead; ++i) tap();
    }
};

} // namespace roadtest
