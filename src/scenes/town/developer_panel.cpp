/*
 * Builds a panel of debug buttons in two columns. A local table pairs each caption with a callable
 * that binds one operation of a game service to a button. The loop then gives each entry a place
 * by its index and runs the callable there.
 */
#include "scenes/town/town_panels.h"

#include <functional>
#include <vector>

#include "combat/damage_manager.h"
#include "combat/mob2.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/seasonal_manager.h"
#include "meta/acheivement_manager.h"
#include "meta/button_test.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "town/buy_weapon_button.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_purchase_manager.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

namespace {

// One developer action: its caption, and the button bound to its game operation where it stands.
struct Action {
    // Held as a bare pointer, so the text must outlive the table; string literals do.
    const char* caption;
    std::function<void(engine::GameObject& panel, const ui::Place& place)> bind;
};

// T and C are deduced apart, so an operation declared on a base class can be bound to a derived
// object: x.sc is passed with operations of RunState.
template <class T, class C>
Action action(engine::World& w, const char* caption, const char* handler, T* target, void (C::*op)()) {
    // The target is tested when the button is placed, not when the table is filled. A null one
    // places no button and leaves its slot empty, while later entries keep their positions. The
    // world is captured by reference, which holds because the table ends with buildDeveloperPanel.
    return {caption, [&w, handler, target, op](engine::GameObject& panel, const ui::Place& place) {
                if (target) ui::bind(w, panel, place, handler, *target, op);
            }};
}

} // namespace

void buildDeveloperPanel(TownKit& kit) {
    engine::World& w = kit.w;
    const Services& x = kit.x;
    prefabs::Managers& m = kit.m;
    // Without a party this is null, and the two wave skip entries place no button.
    Mob2* mob2 = kit.party ? kit.party->mob2 : nullptr;
    // The developer's actions change values without saving; the next save writes what they left.
    const std::vector<Action> actions = {
        action(w, "Achievements reset", "DeleteAchLevelDebug", x.am,
               &AcheivementManager::DeleteAchLevelDebug),
        action(w, "+10 bosses", "BossKillCountDebug", x.am, &AcheivementManager::BossKillCountDebug),
        action(w, "Last steps collected", "DebugAch", x.am, &AcheivementManager::DebugAch),
        action(w, "Lock weapons", "DebugWeaponPurchaseLocked", x.bwb,
               &BuyWeaponButton::DebugWeaponPurchaseLocked),
        action(w, "Unlock weapons", "DebugWeaponPurchaseUnlocked", x.bwb,
               &BuyWeaponButton::DebugWeaponPurchaseUnlocked),
        action(w, "+50 weapons bought", "DebugAddWeaponScore", x.wpm,
               &WeaponPurchaseManager::DebugAddWeaponScore),
        action(w, "Reset upgrades", "DebugResetEssUpgrades", x.mub, &MobUpgradeButton::DebugResetEssUpgrades),
        action(w, "+20 upgrades", "DebugUpgradeScore", x.mub, &MobUpgradeButton::DebugUpgradeScore),
        action(w, "+1 device upgrade", "DebugAddRelicScore", x.ru, &RelicUpgrades::DebugAddRelicScore),
        action(w, "Free the vendors", "DebugVendorsUnlocked", x.rm, &RescueManager::DebugVendorsUnlocked),
        action(w, "Lock the vendors", "DebugVendorsLocked", x.rm, &RescueManager::DebugVendorsLocked),
        action(w, "+800 waves", "DebugWaveScore", x.sc, &RunState::DebugWaveScore),
        action(w, "+10 gauntlet bosses", "DebugBOMScore", x.sc, &RunState::DebugBOMScore),
        action(w, "+ gold, essence, relics", "DebugGold", m.CM, &CurrencyManager::DebugGold),
        action(w, "+100 kills", "DebugKillCount", m.CM, &CurrencyManager::DebugKillCount),
        action(w, "+10 relic goblins", "DebugRelicGoblinScore", m.CM,
               &CurrencyManager::DebugRelicGoblinScore),
        action(w, "Critical chance 25", "DebugCritChance", m.DM, &DamageManager::DebugCritChance),
        action(w, "Open hunting modes", "DebugHuntingMode", x.hm, &DifficultyMode::DebugHuntingMode),
        action(w, "+100 taps", "DebugAddTaps", m.KCM, &KillCountManager::DebugAddTaps),
        action(w, "Wave skip always", "DebugSkipChanceOn", mob2, &Mob2::DebugSkipChanceOn),
        action(w, "Wave skip as usual", "DebugSkipChanceOff", mob2, &Mob2::DebugSkipChanceOff),
        action(w, "Winter goals reached", "WTLDebug", x.seasonal, &SeasonalManager::WTLDebug),
    };

    auto& panel = ui::panel(w, kit.canvas, "DeveloperPanel", {360, 640}, {700, 1250}, "Developer");
    // Unlike the action targets, menus is not tested for null: it must be set before the build.
    x.menus->DBugBGSlide = &panelOf(panel, "DBugOpen", "DBugClose", {0, 1300}, false);
    // Close begins at 1192 - 40 = 1152, so twelve rows fit, the twelfth ending at 160 + 11 * 86 +
    // 36 = 1142; a thirteenth would lie on Close.
    constexpr float kTop = 160, kStep = 86;
    constexpr Vec2 kSize{322, 72};
    for (size_t i = 0; i < actions.size(); ++i) {
        // Even indices go left, odd ones right, and i / 2 drops the remainder to give the row:
        // index 21 stands at x 530, y 160 + 86 * 10 = 1020.
        const Vec2 at{i % 2 == 0 ? 190.0f : 530.0f, kTop + kStep * static_cast<float>(i / 2)};
        // The callable returns nothing, so this unique name is how the button is found again to
        // size its label.
        const std::string name = "Action" + std::to_string(i + 1);
        actions[i].bind(panel, {name, at, kSize, Color::rgb(70, 70, 80), actions[i].caption});
        // The captions are long; they keep to the screen's smallest readable size.
        if (engine::GameObject* b = panel.find(name))
            if (auto* label = b->getInChildren<engine::Text>()) label->fontSize = 24;
    }
    ui::bind(w, panel, {"Close", {360, 1192}, {220, 80}, kClose, "Close"}, "DBugClose", *x.menus,
             &buttonTest::DBugClose);
    kit.stack.add(panel);
}

} // namespace scenes::town
