// The town's interface, one file per panel or service: each builds its part of the interface, binds
// its buttons to the game operations they stand for (ui::bind) and puts its panels on the panel stack.
// town_scene.cpp only puts them together, in the order below (which is also the order they are drawn
// in while closed).
//
// A new service is one more file here: `void buildWeaponShopPanel(TownKit& kit)` makes the panel
// under kit.canvas, opens and closes it through its manager's animator, binds each button with
// ui::bind, registers the panel with kit.stack, and town_scene.cpp calls it once.
#pragma once

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/world.h"
#include "scenes/panel_stack.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/screen_layout.h"
#include "scenes/ui_kit.h"

class SceneChange;
class LeaderManager;
class WaveStartManager;
class DreadBar;
class DifficultyMode;
class SeasonalManager;
class ArmorerManager;
class RescueManager;
class RelicUpgrades;
class AcheivementManager;
class WeaponPurchaseManager;
class BuyWeaponButton;
class WeaponEquip;
class ShopButtonManager;
class WeaponButtonManager;
class MobUpgradeButton;
class buttonTest;
class AdManager;
class RatingManager;
class ScreenCapture;

namespace scenes::town {

class WeaponShopView;

// The town's services, which live under the managers' top object and survive every load with it.
struct Services {
    SceneChange* sc = nullptr;
    LeaderManager* lm = nullptr;
    WaveStartManager* wsm = nullptr;
    DreadBar* db = nullptr;
    DifficultyMode* hm = nullptr;
    SeasonalManager* seasonal = nullptr;
    ArmorerManager* armorer = nullptr;
    RescueManager* rm = nullptr;
    RelicUpgrades* ru = nullptr;
    AcheivementManager* am = nullptr;
    // The weapon shop, the weapons worn, the shop's family menus and the equipment's member selector.
    WeaponPurchaseManager* wpm = nullptr;
    BuyWeaponButton* bwb = nullptr;
    WeaponEquip* weaponEquip = nullptr;
    ShopButtonManager* shopButtons = nullptr;
    WeaponButtonManager* weaponButtons = nullptr;
    MobUpgradeButton* mub = nullptr;
    // The sliding service panels' buttons: upgrades, equipment, weapon shop, relic device.
    buttonTest* menus = nullptr;
    // The goblin's adverts, the social menu's rewards and the screenshot key.
    AdManager* ads = nullptr;
    RatingManager* rating = nullptr;
    ScreenCapture* capture = nullptr;
};

// What every panel builder works with.
struct TownKit {
    engine::World& w;
    prefabs::Managers& m;
    const Services& x;
    // The town's interface canvas, over the road display.
    engine::GameObject& canvas;
    ui::PanelStack& stack;
    // What keeps the weapon shop and the equipment in line with the gold and the weapons (the shop
    // makes it).
    WeaponShopView* shopView = nullptr;
    // The party built with the town (its members keep themselves across loads).
    const prefabs::Party* party = nullptr;
    // The game was started for a developer: the developer panel's entrance shows.
    bool developer = false;
};

// A panel that slides and fades open on trigger `open` and closed on `close` in a quarter second.
inline engine::Animator& panelOf(engine::GameObject& o, std::string open, std::string close,
                                 engine::Vec2 offset, bool startOpen,
                                 std::vector<std::string> alsoClose = {}) {
    return ui::animatePanel(
        o, ui::PanelMotion{
               std::move(open), std::move(close), offset, startOpen, 0.25f, {}, std::move(alsoClose)});
}

// The dread bar along the top while on the road.
void buildDreadBar(TownKit& kit);
// The town's own buttons: Play at the foot, Stats in the top bar, and the wizard with the portal
// once he is freed. Where each entrance of the town stands: scenes/screen_layout.h.
void buildTownButtons(TownKit& kit);
// An icon over a button of the top bar (the statistics' tally, the settings' gear); lets taps through.
engine::GameObject& iconButton(engine::GameObject& button, const layout::Slot& at, const char* icon);
// The vendors' stalls over the town: the blacksmith's weapons, the alchemist's essence upgrades, the
// artificer's relic device, each under its closed cover until its prisoner is freed.
void buildVendors(TownKit& kit);
// The blacksmith's weapon shop: the five families, each a menu of its eighteen weapons to buy and wear.
void buildWeaponShop(TownKit& kit);
// The equipment, opened on the road: each member's weapons, the owned ones to wear.
void buildEquipment(TownKit& kit);
// The notes that open when a prisoner is freed.
void buildRescueNotes(TownKit& kit);
// The road's buttons: back to town, and the equipment.
void buildRoadButtons(TownKit& kit);
// The return-to-town menu with the run's relics.
void buildReturnMenu(TownKit& kit);
// The leader selection: a card per member, its info page, Play and Close, the request display.
void buildLeaderPanel(TownKit& kit);
// The end of the road, and starting it over.
void buildEndOfTheRoad(TownKit& kit);
// The portal's switch.
void buildPortalPanel(TownKit& kit);
// The bonus goblin's offer window.
void buildBonusGoblinWindow(TownKit& kit);
// The statistics panel of the road display, on the panel stack.
void stackStatistics(TownKit& kit);
// The settings, opened from the town: the music and effects switches, the accessibility section,
// the credits (and from them the developer panel).
void buildSettingsPanel(TownKit& kit);
// The accessibility switches (reduced motion, large text, colour-safe palette) in any panel, from
// `top` down; gives the height where the next section may start. The settings menu holds it.
float buildAccessibilitySection(TownKit& kit, engine::GameObject& panel, float top);
// The boss alert over the road and the interface but under every open panel; over everything, the
// wave-skip flash and the screen fade.
void buildOverlay(TownKit& kit);
// The essence upgrades: their panel (the alchemist's stall opens it, ChangeButton).
void buildUpgradePanel(TownKit& kit);
// The relic device: its panel and pages (the artificer's stall opens it, RelicShopOpen).
void buildRelicDevicePanel(TownKit& kit);
// The armorer: its icon in town ("Armorer", ArmorerOpen), the members' outfit panels and pages.
void buildArmorerPanel(TownKit& kit);
// The hunting modes: their entrance once the road has been finished, the modes' panel and its
// information panel.
void buildHuntingModesPanel(TownKit& kit);
// The boss gauntlet: its entrance with the cooldown, its entry window and its reward panel.
void buildGauntletPanels(TownKit& kit);
// The winter event: its icon and play window, the objectives menu of the winter road, and the notice
// that member 1's fourth outfit is free.
void buildWinterEvent(TownKit& kit);
// The achievements: their entrance in town (with a mark while a step waits) and the menu of the nine.
void buildAchievementsPanel(TownKit& kit);
// The social menu: its entrance in town, the rating and the two follow windows.
void buildSocialMenu(TownKit& kit);
// The developer panel: a button for each developer action, opened from the credits.
void buildDeveloperPanel(TownKit& kit);
// The advert card, over everything while an advert plays.
void buildAdvertCard(TownKit& kit);

} // namespace scenes::town
