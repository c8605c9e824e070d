#include "app/state_dump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/ui.h"
#include "meta/acheivement_manager.h"
#include "meta/mix_levels.h"
#include "runs/difficulty_mode.h"
#include "runs/dread_bar.h"
#include "runs/next_scene.h"
#include "runs/scene_change.h"
#include "runs/seasonal_manager.h"
#include "runs/wave_start_manager.h"
#include "town/armorer_manager.h"
#include "town/leader_manager.h"
#include "town/relic_upgrades.h"
#include "town/rescue_manager.h"

namespace app {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

template <class T> static std::string shortest(T value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0"; // one zero, whatever its sign
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "null";
    return std::string(buf, ptr);
}

std::string jsonNumber(float value) { return shortest(value); }
std::string jsonNumber(double value) { return shortest(value); }

void Fields::add(std::string_view name, bool value) { entries_.emplace_back(name, value ? "true" : "false"); }
void Fields::add(std::string_view name, int32_t value) { entries_.emplace_back(name, std::to_string(value)); }
void Fields::add(std::string_view name, float value) { entries_.emplace_back(name, jsonNumber(value)); }
void Fields::add(std::string_view name, double value) { entries_.emplace_back(name, jsonNumber(value)); }
void Fields::add(std::string_view name, const std::string& value) { entries_.emplace_back(name, jsonString(value)); }

namespace {

// Each manager lists its own fields, under the game's names, in the order it declares them.
void describe(const SceneChange& s, Fields& f) {
    f.add("waveScore", s.waveScore);
    f.add("waveCounter", s.waveCounter);
    for (int n = 1; n <= 5; ++n) f.add("mob" + std::to_string(n) + "Score", s.leaderScore(n));
    f.add("mobScoreCounter", s.mobScoreCounter);
    f.add("BOMRewardOpened", s.BOMRewardOpened);
    f.add("RTTScore", s.RTTScore);
    f.add("RTTBGOpened", s.RTTBGOpened);
    f.add("BOMTimer", s.BOMTimer);
    f.add("BOMTimerActive", s.BOMTimerActive);
    f.add("BOMPlay", s.BOMPlay);
    f.add("BOMScore", s.BOMScore);
    f.add("WTLPlay", s.WTLPlay);
    f.add("WTLPlayWindowOpen", s.WTLPlayWindowOpen);
    f.add("huntingModeUnlocked", s.huntingModeUnlocked);
    for (int n = 1; n <= 5; ++n) f.add("huntingMode" + std::to_string(n) + "Active", s.huntingModeActive(n));
    f.add("nextLevel", s.nextLevel);
    f.add("sceneName", s.sceneName);
}

void describe(const NextScene& s, Fields& f) {
    f.add("nextLevel", s.nextLevel);
    f.add("sceneName", s.sceneName);
}

void describe(const LeaderManager& l, Fields& f) {
    for (int n = 1; n <= 5; ++n) f.add("mob" + std::to_string(n) + "Buff", l.buff(n));
    f.add("leaderSaved", l.leaderSaved);
}

void describe(const WaveStartManager& w, Fields& f) { f.add("portalToggle", w.portalToggle); }

void describe(const DreadBar& d, Fields& f) {
    f.add("minValue", d.minValue);
    f.add("maxValue", d.maxValue);
    f.add("maxValueReached", d.maxValueReached);
    f.add("timer", d.timer);
    f.add("timeSpeed", d.timeSpeed);
}

void describe(const DifficultyMode& d, Fields& f) { f.add("infoMenuCheck", d.infoMenuCheck); }

void describe(const SeasonalManager& s, Fields& f) {
    f.add("WTLPlayWindowOpen", s.WTLPlayWindowOpen);
    f.add("objMenuToggle", s.objMenuToggle);
    f.add("enemyRewardCollected", s.enemyRewardCollected);
    f.add("bossRewardCollected", s.bossRewardCollected);
    f.add("relicGobRewardCollected", s.relicGobRewardCollected);
    f.add("finalRewardCollected", s.finalRewardCollected);
    f.add("enemyCount", s.enemyCount);
    f.add("bossCount", s.bossCount);
    f.add("relicGobCount", s.relicGobCount);
}

void describe(const ArmorerManager& a, Fields& f) {
    for (int m = 1; m <= 5; ++m)
        for (int o = 1; o <= 3; ++o)
            f.add("mob" + std::to_string(m) + "Outfit" + std::to_string(o) + "Owned", a.owns(m, o));
}

void describe(const RescueManager& r, Fields& f) {
    f.add("prisoner1Rescued", r.prisoner1Rescued);
    f.add("prisoner2Rescued", r.prisoner2Rescued);
    f.add("prisoner3Rescued", r.prisoner3Rescued);
    f.add("prisoner4Rescued", r.prisoner4Rescued);
}

void describe(const RelicUpgrades& r, Fields& f) {
    f.add("fortuneUpgradeLevel", r.fortuneUpgradeLevel);
    f.add("slayingUpgradeLevel", r.slayingUpgradeLevel);
    f.add("staminaUpgradeLevel", r.staminaUpgradeLevel);
    f.add("braveryUpgradeLevel", r.braveryUpgradeLevel);
    f.add("frailtyUpgradeLevel", r.frailtyUpgradeLevel);
    f.add("precisionUpgradeLevel", r.precisionUpgradeLevel);
    f.add("autoAttkSpd", r.autoAttkSpd);
    f.add("relicUpgradeScore", r.relicUpgradeScore);
}

void describe(const AcheivementManager& a, Fields& f) { f.add("bossKillCount", a.bossKillCount); }

void describe(const MixLevels& m, Fields& f) {
    f.add("musicToggle", m.musicToggle);
    f.add("sfxToggle", m.sfxToggle);
    f.add("settingsOpened", m.settingsOpened);
    f.add("musicVol", m.musicVol);
    f.add("sfxVol", m.sfxVol);
}

void describe(const CurrencyManager& c, Fields& f) {
    f.add("currentEssence", c.currentEssence);
    f.add("currentGold", c.currentGold);
    f.add("currentRelic", c.currentRelic);
    f.add("goldPerKill", c.goldPerKill);
    f.add("goldToAdd", c.goldToAdd);
    f.add("essPerKill", c.essPerKill);
    f.add("essToAdd", c.essToAdd);
    f.add("relicToAdd", c.relicToAdd);
    f.add("relicGoblinScore", c.relicGoblinScore);
    f.add("goldScore", c.goldScore);
    f.add("relicScore", c.relicScore);
    f.add("essScore", c.essScore);
    f.add("ratingRewardCollected", c.ratingRewardCollected);
    f.add("facebookRewardCollected", c.facebookRewardCollected);
    f.add("instagramRewardCollected", c.instagramRewardCollected);
}

void describe(const KillCountManager& k, Fields& f) {
    f.add("killCount", k.killCount);
    f.add("killCountScore", k.killCountScore);
    f.add("tapScore", k.tapScore);
    f.add("randomNum", k.randomNum);
    f.add("minRange", k.minRange);
    f.add("maxRange", k.maxRange);
    for (size_t i = 0; i < k.ach1Earned.size(); ++i) f.add("ach1_" + std::to_string(i + 1) + "Earned", k.ach1Earned[i]);
}

void describe(const StageManager& s, Fields& f) {
    f.add("stageNum", s.stageNum);
    f.add("stageCounter", s.stageCounter);
    f.add("highestStage", s.highestStage);
}

void describe(const GameStatsManager& g, Fields& f) {
    f.add("BGOpened", g.BGOpened);
    f.add("version", g.version);
}

void describe(const DamageManager& d, Fields& f) {
    f.add("totalMobDmg", d.totalMobDmg);
    f.add("critChance", d.critChance);
}

void describe(const MobAttack& m, Fields& f) {
    f.add("attackRange", m.attackRange);
    f.add("attackStarted", m.attackStarted);
}

void describe(const AutoAttack& a, Fields& f) { f.add("attackToggle", a.attackToggle); }

void describe(const SpawnEnemies& s, Fields& f) {
    f.add("spawnTime", s.spawnTime);
    f.add("enemySelector", s.enemySelector);
    f.add("bossTriggerAmount", s.bossTriggerAmount);
    f.add("enemySpawned", s.enemySpawned);
    f.add("bossTriggered", s.bossTriggered);
    f.add("bossSpawnCounter", s.bossSpawnCounter);
}

// What the five members share, then each member's own flags.
void describeMember(const PartyMember& m, Fields& f) {
    f.add("mobDmg", m.mobDmg);
    f.add("weaponDmg", m.weaponDmg);
    f.add("totalDmg", m.totalDmg);
    f.add("goldIncrease", m.goldIncrease);
    f.add("essIncrease", m.essIncrease);
    for (size_t i = 0; i < m.weapEq.size(); ++i) f.add("weap" + std::to_string(i + 1) + "Eq", m.weapEq[i]);
    for (int k = 1; k <= m.outfitCount(); ++k)
        f.add("outfit" + std::to_string(k) + "Equipped", m.outfitEquipped[static_cast<size_t>(k - 1)]);
    f.add("enemyFound", m.enemyFound);
}

void describe(const Mob& m, Fields& f) {
    describeMember(m, f);
    f.add("enemyEngaged", m.enemyEngaged);
    f.add("endOfTheRoadCheck", m.endOfTheRoadCheck);
    f.add("playthroughCompleted", m.playthroughCompleted);
}
void describe(const Mob2& m, Fields& f) {
    describeMember(m, f);
    f.add("waveSkipChance", m.waveSkipChance);
}
void describe(const Mob3New& m, Fields& f) { describeMember(m, f); }
void describe(const Mob4& m, Fields& f) { describeMember(m, f); }
void describe(const Mob5& m, Fields& f) { describeMember(m, f); }

struct Describer {
    const char* name;
    std::function<bool(const engine::World&, Fields&)> fill; // false when no instance is live
};

template <class T> Describer of(const char* name) {
    return {name, [](const engine::World& w, Fields& f) {
                const T* t = w.findObjectOfType<T>();
                if (!t) return false;
                describe(*t, f);
                return true;
            }};
}

// Sorted by name, so the dump's key order never depends on the order of this list.
std::vector<Describer> describers() {
    std::vector<Describer> all = {
        of<SceneChange>("SceneChange"),   of<NextScene>("NextScene"),       of<LeaderManager>("LeaderManager"),
        of<WaveStartManager>("WaveStartManager"), of<DreadBar>("DreadBar"), of<DifficultyMode>("DifficultyMode"),
        of<SeasonalManager>("SeasonalManager"), of<ArmorerManager>("ArmorerManager"),
        of<RescueManager>("RescueManager"), of<RelicUpgrades>("RelicUpgrades"),
        of<AcheivementManager>("AcheivementManager"), of<MixLevels>("MixLevels"),
        of<CurrencyManager>("CurrencyManager"), of<KillCountManager>("KillCountManager"),
        of<StageManager>("StageManager"), of<GameStatsManager>("GameStatsManager"),
        of<DamageManager>("DamageManager"), of<MobAttack>("MobAttack"), of<AutoAttack>("AutoAttack"),
        of<SpawnEnemies>("SpawnEnemies"), of<Mob>("Mob"), of<Mob2>("Mob2"), of<Mob3New>("Mob3New"),
        of<Mob4>("Mob4"), of<Mob5>("Mob5"),
    };
    std::sort(all.begin(), all.end(),
              [](const Describer& a, const Describer& b) { return std::string_view(a.name) < b.name; });
    return all;
}

} // namespace

std::string dumpState(const engine::World& world) {
    std::string out = "{\n";
    out += "  \"scene\": " + jsonString(world.activeSceneName()) + ",\n";
    out += "  \"frame\": " + std::to_string(world.frameCount()) + ",\n";
    out += "  \"managers\": {";
    bool firstManager = true;
    for (const Describer& d : describers()) {
        Fields f;
        bool live = d.fill(world, f);
        out += firstManager ? "\n" : ",\n";
        firstManager = false;
        out += "    " + jsonString(d.name) + ": ";
        if (!live) {
            out += "null";
            continue;
        }
        out += "{";
        bool first = true;
        for (const auto& [name, value] : f.entries()) {
            out += first ? "\n" : ",\n";
            first = false;
            out += "      " + jsonString(name) + ": " + value;
        }
        out += first ? "}" : "\n    }";
    }
    out += "\n  },\n";

    struct Label {
        std::string path, text;
        bool shown;
    };
    std::vector<Label> labels;
    for (engine::GameObject* o : world.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            auto* t = dynamic_cast<const engine::Text*>(c.get());
            if (!t) continue;
            bool shown = o->activeInHierarchy() && o->displayAlpha() > 0.001f;
            labels.push_back({o->path(), t->text, shown});
        }
    }
    // By path; copies with the same path keep their creation order.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.path < b.path; });
    out += "  \"texts\": [";
    for (size_t i = 0; i < labels.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"path\": " + jsonString(labels[i].path) + ", \"text\": " + jsonString(labels[i].text) +
               ", \"shown\": " + (labels[i].shown ? "true" : "false") + "}";
    }
    out += labels.empty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return out;
}

} // namespace app
