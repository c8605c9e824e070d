/*
 * Builds a snapshot of the world as indented JSON text, by hand, in one string. dumped() lists the
 * managers, each paired with a function that finds its live instance and lets it describe itself
 * into a Fields. dumpState walks that list first, then gathers the text labels from the world's
 * objects and appends them. Both lists are sorted before they are written, so names and paths
 * decide the order of the output.
 */
#include "app/state_dump.h"

#include <algorithm>
#include <functional>

#include "combat/auto_attack.h"
#include "combat/bonus_goblin.h"
#include "combat/damage_manager.h"
#include "combat/dread_bar.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "combat/next_scene.h"
#include "combat/prisoners.h"
#include "combat/rescue_manager.h"
#include "combat/spawn_enemies.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "engine/ui.h"
#include "meta/acheivement_manager.h"
#include "meta/ad_manager.h"
#include "meta/game_stats_manager.h"
#include "meta/rating_manager.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"
#include "settings/screen_capture.h"
#include "shared/fields.h"
#include "town/armorer_manager.h"
#include "town/buy_weapon_button.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"

namespace app {

namespace {

// One manager of the dump: its fields come from the description beside its class.
struct Dumped {
    std::string_view name;
    std::function<bool(const engine::World&, Fields&)> fill; // false when no instance is live
};

// The lambda captures nothing; T alone says which class to look for. The instance is looked up at
// each call and never stored, so no pointer from an earlier scene can be left behind here.
template <class T> Dumped of(std::string_view name) {
    return {name, [](const engine::World& w, Fields& f) {
                const T* t = w.findObjectOfType<T>();
                if (!t) return false;
                t->describe(f);
                return true;
            }};
}

// Writing the class name once gives both the type and the key, so the two cannot drift apart.
#define RELIC_DUMPED(T) of<T>(#T)

// The managers the dump shows (a manager without a live instance shows as null), sorted by name so
// the dump's key order never depends on the order of this list.
std::vector<Dumped> dumped() {
    std::vector<Dumped> all = {
        RELIC_DUMPED(AcheivementManager), RELIC_DUMPED(ArmorerManager),   RELIC_DUMPED(AutoAttack),
        RELIC_DUMPED(CurrencyManager),    RELIC_DUMPED(DamageManager),    RELIC_DUMPED(DifficultyMode),
        RELIC_DUMPED(DreadBar),           RELIC_DUMPED(GameStatsManager), RELIC_DUMPED(KillCountManager),
        RELIC_DUMPED(LeaderManager),      RELIC_DUMPED(MixLevels),        RELIC_DUMPED(Mob),
        RELIC_DUMPED(Mob2),               RELIC_DUMPED(Mob3New),          RELIC_DUMPED(Mob4),
        RELIC_DUMPED(Mob5),               RELIC_DUMPED(MobAttack),        RELIC_DUMPED(NextScene),
        RELIC_DUMPED(RelicUpgrades),      RELIC_DUMPED(RescueManager),    RELIC_DUMPED(SceneChange),
        RELIC_DUMPED(SeasonalManager),    RELIC_DUMPED(SpawnEnemies),     RELIC_DUMPED(StageManager),
        RELIC_DUMPED(WaveStartManager),
        RELIC_DUMPED(BuyWeaponButton),    RELIC_DUMPED(WeaponPurchaseManager), RELIC_DUMPED(WeaponEquip),
        RELIC_DUMPED(Prisoner),           RELIC_DUMPED(Prisoner2),        RELIC_DUMPED(Prisoner3),
        RELIC_DUMPED(Prisoner4),
        RELIC_DUMPED(MobUpgradeButton),
        RELIC_DUMPED(SpawnBonusGoblin),
        RELIC_DUMPED(AccessibilitySettings),
        RELIC_DUMPED(AdManager),          RELIC_DUMPED(RatingManager),    RELIC_DUMPED(ScreenCapture),
    };
    // Names compare byte by byte, so digits come before letters: Mob, Mob2, Mob3New, Mob4, Mob5,
    // MobAttack, MobUpgradeButton.
    std::sort(all.begin(), all.end(), [](const Dumped& a, const Dumped& b) { return a.name < b.name; });
    return all;
}

#undef RELIC_DUMPED

} // namespace

std::vector<std::string_view> dumpedManagers() {
    std::vector<std::string_view> names;
    // The views point at string literals, so they stay valid after the temporary list is gone.
    for (const Dumped& d : dumped()) names.push_back(d.name);
    return names;
}

std::string dumpState(const engine::World& world) {
    std::string out = "{\n";
    out += "  \"scene\": " + jsonString(world.activeSceneName()) + ",\n";
    out += "  \"frame\": " + std::to_string(world.frameCount()) + ",\n";
    out += "  \"managers\": {";
    bool firstManager = true;
    for (const Dumped& d : dumped()) {
        Fields f;
        bool live = d.fill(world, f);
        // The separator goes before an entry, so no comma trails the last one. The flag is cleared
        // before the null branch can skip ahead, because an absent manager is an entry too.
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
            // The value goes in without quoting, so Fields must hold it as finished JSON text.
            out += "      " + jsonString(name) + ": " + value;
        }
        // A live manager without fields gives {}, which differs from the null of an absent one.
        out += first ? "}" : "\n    }";
    }
    out += "\n  },\n";

    struct Label {
        std::string path, text;
        bool shown;
    };
    std::vector<Label> labels;
    for (engine::GameObject* o : world.objects()) {
        // Objects marked destroyed can still be in the world's list; their labels are left out.
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            // An object with several texts gives one entry for each, all with the same path.
            auto* t = dynamic_cast<const engine::Text*>(c.get());
            if (!t) continue;
            // A hidden label is still listed, with shown false. An active one counts as hidden too
            // once its alpha is 0.001 or less.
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
