#include "scenes/town_scene.h"

#include <array>
#include <string>

#include "combat/dread_bar.h"
#include "combat/party_member.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "meta/acheivement_manager.h"
#include "meta/ad_manager.h"
#include "meta/button_test.h"
#include "meta/game_stats_manager.h"
#include "meta/rating_manager.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "scenes/panel_stack.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/reward_moments.h"
#include "scenes/road_scenes.h"
#include "scenes/scenery.h"
#include "scenes/town/town_panels.h"
#include "scenes/ui_kit.h"
#include "scenes/weapon_catalogue.h"
#include "settings/mix_levels.h"
#include "settings/screen_capture.h"
#include "town/armorer_manager.h"
#include "town/buy_weapon_button.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/shop_button_manager.h"
#include "town/weapon_button_manager.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
// ---- tuning: the town's values, in one place ----
struct TownTuning {
    // The road scene a run from town starts in.
    const char* firstStage = "OutoftheGates";
    bool portalStartsOn = false;
    // Seconds of fighting that fill the dread bar, and how much faster it drains while walking.
    float dreadSeconds = 18.0f;
    int32_t dreadDrainSpeed = 3;
    // A first game finds the boss gauntlet open; after each visit it rests for fifteen minutes.
    float gauntletFirstWait = 0.0f;
    // Gold of a kill and essence of a pick-up at stage 1; the double kill's lower bound (the slaying
    // level is the upper one).
    prefabs::ManagerTuning managers{
        .goldPerKill = 10, .essPerKill = 5, .minRange = 1, .roadDisplaysOpen = false};
    // Each member's own damage before any weapon or upgrade.
    std::array<float, 5> memberDamage{3, 2, 2, 2, 2};
    // Where the party stands on the road, in world units: member 1 in front, the others behind it.
    Vec2 front{0.2f, kRoadY};
    float spacing = 0.7f;
    // Enemies stop a weapon's reach in front of member 1, not in him (a boss's club included); the
    // strike circle reaches well past them.
    float frontLine = 0.8f;
    float strikeRange = 1.2f;
    Vec2 strikeOffset{1.0f, 0.0f};
    // The essence collection point, up over the party, and the chest's pick-up, at member 1's back.
    Vec2 essenceEndOffset{-1.6f, 2.4f};
    Vec2 lootPickupOffset{-0.4f, 0.0f};
    Vec2 memberSize{0.7f, 1.1f};
};
const TownTuning kTown{};

prefabs::PartyTuning partyTuning() {
    prefabs::PartyTuning t;
    t.front = kTown.front;
    t.spacing = kTown.spacing;
    t.frontLine = kTown.frontLine;
    t.attackRange = kTown.strikeRange;
    t.attackOffset = kTown.strikeOffset;
    t.essenceEndOffset = kTown.essenceEndOffset;
    t.lootPickupOffset = kTown.lootPickupOffset;
    t.memberSize = kTown.memberSize;
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        t.members[i].mobDmg = kTown.memberDamage[i];
    }
    return t;
}

// The town's own interface over the road display, panel by panel (scenes/town/), on one panel stack.
void buildInterface(engine::World& w, prefabs::Managers& m, const town::Services& x,
                    const prefabs::Party& party, bool developer) {
    auto& canvas = ui::canvas(w, "Interface", 10, m.root);
    auto& stack = w.create("PanelStack", m.root).add<ui::PanelStack>();
    town::TownKit kit{w, m, x, canvas, stack, nullptr, &party, developer};
    x.sc->anim[SceneChange::KCMbg] = m.hud.killCountPanel;
    x.sc->anim[SceneChange::SMbg] = m.hud.stagePanel;
    x.sc->anim[SceneChange::autoAttack] = m.hud.autoAttackPanel;
    town::stackStatistics(kit);
    town::buildDreadBar(kit);
    town::buildTownButtons(kit);
    town::buildVendors(kit);
    town::buildWeaponShop(kit);
    town::buildEquipment(kit);
    town::buildRoadButtons(kit);
    town::buildReturnMenu(kit);
    town::buildLeaderPanel(kit);
    town::buildEndOfTheRoad(kit);
    town::buildPortalPanel(kit);
    town::buildUpgradePanel(kit);
    town::buildRelicDevicePanel(kit);
    town::buildArmorerPanel(kit);
    town::buildRescueNotes(kit);
    town::buildBonusGoblinWindow(kit);
    town::buildHuntingModesPanel(kit);
    town::buildGauntletPanels(kit);
    town::buildWinterEvent(kit);
    town::buildAchievementsPanel(kit);
    town::buildSocialMenu(kit);
    town::buildSettingsPanel(kit);
    town::buildDeveloperPanel(kit);
    town::buildOverlay(kit);
    town::buildAdvertCard(kit);
    ui::buildRewardMoments(w, m);
}

// The town's services, built under the managers' top object right after the save manager.
town::Services buildServices(engine::World& w, engine::GameObject& root) {
    auto& o = w.create("Services", &root);
    town::Services x{};
    x.ru = &o.add<RelicUpgrades>();
    x.lm = &o.add<LeaderManager>();
    x.rm = &o.add<RescueManager>();
    x.armorer = &o.add<ArmorerManager>();
    x.am = &o.add<AcheivementManager>();
    x.seasonal = &o.add<SeasonalManager>();
    x.hm = &o.add<DifficultyMode>();
    x.wsm = &o.add<WaveStartManager>();
    x.db = &o.add<DreadBar>();
    x.sc = &o.add<SceneChange>();
    x.wpm = &o.add<WeaponPurchaseManager>();
    x.bwb = &o.add<BuyWeaponButton>();
    x.weaponEquip = &o.add<WeaponEquip>();
    x.shopButtons = &o.add<ShopButtonManager>();
    x.weaponButtons = &o.add<WeaponButtonManager>();
    x.mub = &o.add<MobUpgradeButton>();
    x.menus = &o.add<buttonTest>();
    x.ads = &o.add<AdManager>();
    x.rating = &o.add<RatingManager>();
    x.capture = &o.add<ScreenCapture>();

    x.sc->nextLevel = kTown.firstStage;
    x.wsm->portalToggle = kTown.portalStartsOn;
    x.db->maxValue = kTown.dreadSeconds;
    x.db->timeSpeed = kTown.dreadDrainSpeed;
    x.sc->BOMTimer = kTown.gauntletFirstWait;
    x.sc->DB = x.db;
    x.sc->HM = x.hm;
    x.hm->SC = x.sc;
    x.rm->LM = x.lm;
    x.rm->SC = x.sc;
    x.wpm->BWB = x.bwb;
    x.bwb->wpm = x.wpm;
    x.weaponEquip->WPM = x.wpm;
    for (size_t k = 0; k < x.bwb->Cost.size(); ++k) x.bwb->Cost[k] = weaponCatalogue()[k].cost;
    x.menus->LM = x.lm;
    x.menus->SC = x.sc;
    return x;
}

// The one hierarchy that survives every load: the managers with the road display, the town's
// services and interface; and the party, whose members keep themselves.
void buildHierarchy(engine::World& w, bool developer) {
    town::Services x{};
    prefabs::Managers m = prefabs::buildManagers(w, kTown.managers, [&](engine::GameObject& root) {
        x = buildServices(w, root);
        return prefabs::ManagerPeers{.SC = x.sc,
                                     .LM = x.lm,
                                     .armorer = x.armorer,
                                     .relicUpgrades = x.ru,
                                     .achievements = x.am,
                                     .rating = x.rating,
                                     .seasonal = x.seasonal,
                                     .RM = x.rm};
    });
    x.wsm->sfx = m.sfx;
    x.lm->sfx = m.sfx;
    x.rm->sfx = m.sfx;
    x.bwb->sfx = m.sfx;
    x.shopButtons->sfx = m.sfx;
    x.weaponButtons->sfx = m.sfx;
    x.menus->sfx = m.sfx;
    x.menus->CM = m.CM;
    x.bwb->currencyManager = m.CM;
    m.GSM->WPM = x.wpm;
    prefabs::Party party = prefabs::buildParty(w, partyTuning());
    prefabs::wire(m, party);
    // The shop shows each family's member, and equipping draws the weapon on that member.
    for (size_t i = 0; i < 5; ++i) {
        x.bwb->members[i] = party.members[i];
        x.weaponEquip->mob[i] = party.members[i];
        x.weaponEquip->defaultWeapon[i] = party.startingWeapon[i];
        for (size_t k = 0; k < 18; ++k) x.weaponEquip->weapon[i][k] = party.weaponFigure[i][k];
    }
    prefabs::buildBonusGoblin(w, *m.root);
    buildInterface(w, m, x, party, developer);
}

} // namespace

void buildTown(engine::World& w, bool developer) {
    buildScenery(w, "town", /*scrolls=*/false);
    buildHierarchy(w, developer);
}

} // namespace scenes
