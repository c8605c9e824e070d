#include "scenes/town_scene.h"

#include <array>
#include <string>

#include "combat/auto_attack.h"
#include "combat/mob.h"
#include "economy/currency_manager.h"
#include "economy/game_stats_manager.h"
#include "engine/presentation.h"
#include "meta/acheivement_manager.h"
#include "meta/mix_levels.h"
#include "runs/difficulty_mode.h"
#include "runs/dread_bar.h"
#include "runs/scene_change.h"
#include "runs/seasonal_manager.h"
#include "runs/wave_start_manager.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/scenery.h"
#include "scenes/ui_kit.h"
#include "town/armorer_manager.h"
#include "town/leader_manager.h"
#include "town/relic_upgrades.h"
#include "town/rescue_manager.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

// ---- tuning: the town's values, in one place ----
struct TownTuning {
    // The road scene a run from town starts in.
    const char* firstStage = "OutoftheGates";
    bool portalStartsOn = false;
    // Seconds of fighting that fill the dread bar, and how much faster it drains while walking.
    float dreadSeconds = 90.0f;
    int32_t dreadDrainSpeed = 2;
    // Gold of a kill and essence of a pick-up at stage 1; the double kill's lower bound (the slaying
    // level is the upper one).
    prefabs::ManagerTuning managers{
        .goldPerKill = 10, .essPerKill = 5, .minRange = 1, .roadDisplaysOpen = false};
    // Each member's own damage before any weapon or upgrade.
    std::array<float, 5> memberDamage{3, 2, 2, 2, 2};
    // Where the party stands on the road, in world units: member 1 in front, the others behind it.
    Vec2 front{0.2f, kRoadY};
    float spacing = 0.7f;
    // Enemies stop at member 1's shoulder; the strike circle lies just beyond it.
    float frontLine = 0.5f;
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
        t.memberColors[i] = Color::rgb(90 + 30 * n, 120, 200 - 20 * n);
        t.members[i].mobDmg = kTown.memberDamage[i];
    }
    return t;
}

engine::Animator& panelOf(engine::GameObject& o, std::string open, std::string close, Vec2 offset,
                          bool startOpen, std::vector<std::string> alsoClose = {}) {
    return ui::animatePanel(
        o, ui::PanelMotion{
               std::move(open), std::move(close), offset, startOpen, 0.25f, {}, std::move(alsoClose)});
}

template <class T> void call(engine::Ref<T> target, void (T::*op)()) {
    if (target) (target.get()->*op)();
}

// A button bound to one operation of a manager.
template <class T>
engine::Button& bind(engine::World& w, engine::GameObject& parent, std::string name, T& target,
                     void (T::*op)(), std::string handler, Vec2 pos, Vec2 size, Color color,
                     std::string caption) {
    engine::Ref<T> ref(&target);
    return ui::button(
        w, parent, std::move(name), std::move(handler), [ref, op] { call(ref, op); }, pos, size, color,
        std::move(caption));
}

// The town's services, which live under the managers' top object and survive every load with it.
struct Services {
    SceneChange* sc;
    LeaderManager* lm;
    WaveStartManager* wsm;
    DreadBar* db;
    DifficultyMode* hm;
    SeasonalManager* seasonal;
    ArmorerManager* armorer;
    RescueManager* rm;
    RelicUpgrades* ru;
    AcheivementManager* am;
};

// The town's own interface over the road display: its buttons and panels, the dread bar, and the
// boss alert, the wave-skip flash and the screen fade over everything.
void buildInterface(engine::World& w, prefabs::Managers& m, const Services& x) {
    auto& canvas = ui::canvas(w, "Interface", 10, m.root);
    x.sc->anim[SceneChange::KCMbg] = m.hud.killCountPanel;
    x.sc->anim[SceneChange::SMbg] = m.hud.stagePanel;
    x.sc->anim[SceneChange::autoAttack] = m.hud.autoAttackPanel;

    // ---- the dread bar ----
    auto& dread = ui::box(w, canvas, "DreadBar", {360, 190}, {420, 26}, kDim);
    x.db->DBAnim = &panelOf(dread, "Open", "Close", {0, -120}, false);
    auto& fill = ui::box(w, dread, "Fill", {360, 190}, {410, 18}, Color::rgb(170, 30, 40));
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    fill.get<engine::Image>()->fillAmount = 0;
    x.db->dreadBarFill = fill.get<engine::Image>();

    // ---- the town's buttons ----
    auto& shops = w.create("Shops", &canvas);
    x.sc->anim[SceneChange::shops] = &panelOf(shops, "Open", "Closed", {0, 300}, true);
    auto& play = ui::box(w, canvas, "PlayButton", {360, 1150}, {300, 110}, Color{0, 0, 0, 0});
    x.sc->anim[SceneChange::playButton2] = &panelOf(play, "PlayOn2", "PlayOff2", {0, 300}, true);
    bind(w, play, "Play", *x.sc, &SceneChange::OpenLeaderSelection, "OpenLeaderSelection", {360, 1150},
         {300, 110}, kPlay, "Play");
    auto& stats = bind(w, shops, "Statistics", *m.GSM, &GameStatsManager::BGOpen, "BGOpen", {90, 1150},
                       {130, 90}, kButton, "Stats");
    (void)stats;
    auto& portalButton = bind(w, shops, "Portal", *x.wsm, &WaveStartManager::OpenPortalMenu, "OpenPortalMenu",
                              {630, 1150}, {130, 90}, Color::rgb(80, 60, 150), "Portal");
    (void)portalButton;
    auto& wizard =
        ui::box(w, canvas, "Wizard", {630, 1040}, {90, 90}, Color::rgb(80, 60, 150, 0.6f), "prisoner");
    wizard.get<engine::Image>()->raycastTarget = false;
    x.sc->anim[SceneChange::wizard] = &panelOf(wizard, "Open", "Close", {0, 0}, false);

    // ---- the road's buttons ----
    auto& back = ui::box(w, canvas, "BacktoTown", {640, 250}, {130, 70}, Color{0, 0, 0, 0});
    x.sc->anim[SceneChange::backtoTownButton] = &panelOf(back, "backtoTownOn", "backtoTownOff", {200, 0}, false);
    bind(w, back, "Button", *x.sc, &SceneChange::OpenRTTMenu, "OpenRTTMenu", {640, 250}, {130, 70}, kButton,
         "Town");
    auto& equip = ui::box(w, canvas, "Equip", {80, 250}, {120, 70}, Color{0, 0, 0, 0});
    x.sc->anim[SceneChange::equipButton] = &panelOf(equip, "equipButtonOn", "equipButtonOff", {-200, 0}, false);

    // ---- the return-to-town menu ----
    auto& rtt = ui::box(w, canvas, "RTTMenu", {360, 640}, {560, 420}, kPanel);
    x.sc->anim[SceneChange::RTTMenu] = &panelOf(rtt, "RTTMenuOpen", "RTTMenuClose", {0, 900}, false);
    ui::label(w, rtt, "Title", "Return to town?", {360, 500}, {500, 60}, 40, kWhite);
    ui::label(w, rtt, "Caption", "Relics for this run", {360, 580}, {500, 44}, 28, kWhite);
    // The run's relics leave the road display for the menu that pays them.
    engine::GameObject& relics = m.hud.relicToAdd->gameObject();
    relics.setParent(&rtt);
    relics.localPosition = Vec2{360, 640} - rtt.position();
    relics.size = {300, 60};
    m.hud.relicToAdd->fontSize = 44;
    bind(w, rtt, "Confirm", *x.sc, &SceneChange::ReturntoTown, "ReturntoTown", {250, 760}, {200, 90}, kPlay,
         "Return");
    bind(w, rtt, "Cancel", *x.sc, &SceneChange::CloseRTTMenu, "CloseRTTMenu", {470, 760}, {200, 90}, kButton,
         "Stay");

    // ---- the leader selection ----
    auto& leaders = ui::box(w, canvas, "LeaderSelection", {360, 640}, {680, 980}, kPanel);
    x.sc->anim[SceneChange::leaderSelection] = &panelOf(leaders, "LeaderOpen", "LeaderClose", {0, 1300}, false);
    ui::label(w, leaders, "Title", "Choose a leader", {360, 200}, {600, 60}, 42, kWhite);
    static const std::array<const char*, 5> kBonus = {"More relics", "Wave skips", "More damage",
                                                      "More essence", "More gold"};
    for (int n = 1; n <= 5; ++n) {
        float y = 300.0f + 130.0f * static_cast<float>(n - 1);
        std::string id = std::to_string(n);
        auto& card = ui::box(w, leaders, "Member" + id, {330, y}, {400, 110}, Color::rgb(60, 50, 80));
        card.get<engine::Image>()->raycastTarget = false;
        auto& portrait = ui::box(w, card, "Portrait", {200, y}, {70, 100}, kWhite, "member" + id);
        portrait.get<engine::Image>()->raycastTarget = false;
        ui::label(w, card, "Bonus", kBonus[static_cast<size_t>(n - 1)], {360, y}, {260, 40}, 28, kWhite);
        engine::Ref<LeaderManager> lm(x.lm);
        ui::button(
            w, leaders, "Select" + id, "Mob" + id + "Selection",
            [lm, n] {
                if (lm) lm->MobSelection(n);
            },
            {600, y}, {120, 90}, kPlay, "Lead");
        ui::button(
            w, leaders, "Info" + id, "Mob" + id + "InfoOpen",
            [lm, n] {
                if (lm) lm->MobInfoOpen(n);
            },
            {110, y}, {70, 70}, kButton, "?");
        auto& crown = ui::box(w, leaders, "Crown" + id, {200, y - 52}, {44, 36}, kWhite, "crown");
        crown.get<engine::Image>()->raycastTarget = false;
        // The leader's crown sits by that member's card at the foot of the screen.
        auto& equipped = ui::box(w, canvas, "LeaderCrown" + id, {144.0f * static_cast<float>(n) - 116.0f, 1222},
                                 {34, 28}, kWhite, "crown");
        equipped.get<engine::Image>()->raycastTarget = false;
        equipped.setActive(false);
        auto& page = ui::box(w, leaders, "InfoPage" + id, {360, 640}, {600, 700}, Color::rgb(30, 24, 40));
        ui::label(w, page, "Text",
                  std::string("Leading: ") + kBonus[static_cast<size_t>(n - 1)] +
                      ", more with this member's outfits.",
                  {360, 600}, {540, 200}, 30, kWhite);
        bind(w, page, "Close", *x.lm, &LeaderManager::CloseInfo, "CloseInfo", {360, 900}, {200, 80}, kButton,
             "Back");
        x.lm->mobCrown[static_cast<size_t>(n - 1)] = &crown;
        x.lm->mobEquippedCrown[static_cast<size_t>(n - 1)] = &equipped;
        x.lm->mobInfo[static_cast<size_t>(n - 1)] = &page;
    }
    auto& leaderPlay = bind(w, leaders, "Play", *x.sc, &SceneChange::PlayGame, "PlayGame", {250, 940},
                            {220, 90}, kPlay, "Play");
    x.lm->playButton = &leaderPlay.gameObject();
    bind(w, leaders, "Close", *x.sc, &SceneChange::CloseLeaderSelection, "CloseLeaderSelection", {480, 940},
         {200, 90}, kButton, "Close");
    auto& request = ui::box(w, leaders, "Request", {360, 1060}, {600, 90}, Color::rgb(30, 24, 40));
    x.lm->requestDisplay = &panelOf(request, "Open", "Close", {0, 200}, false);
    x.lm->request = &request;
    ui::label(w, request, "Text", "Free the prisoners on the road to open the vendors.", {300, 1060},
              {480, 70}, 22, kWhite);
    bind(w, request, "Close", *x.lm, &LeaderManager::RequestClose, "RequestClose", {610, 1060}, {70, 60},
         kButton, "x");

    // ---- the end of the road ----
    auto& end = ui::box(w, canvas, "EndoftheRoad", {360, 640}, {600, 500}, kPanel);
    x.sc->anim[SceneChange::endOfTheRoad] = &panelOf(end, "Open", "Close", {0, 1000}, false);
    ui::label(w, end, "Title", "The end of the road", {360, 480}, {560, 60}, 40, kWhite);
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 580}, {560, 50}, 28, kWhite);
    bind(w, end, "StartOver", *x.sc, &SceneChange::StartOver, "StartOver", {250, 780}, {220, 90}, kPlay,
         "Again");
    bind(w, end, "Close", *x.sc, &SceneChange::EndoftheRoadClose, "EndoftheRoadClose", {480, 780}, {200, 90},
         kButton, "Close");

    // ---- the portal ----
    auto& portal = ui::box(w, canvas, "PortalMenu", {360, 640}, {560, 400}, kPanel);
    x.wsm->waveBGAnim = &panelOf(portal, "Open", "Close", {0, 1000}, false);
    ui::label(w, portal, "Title", "Start near your best stage", {360, 520}, {520, 50}, 30, kWhite);
    auto& pOn = bind(w, portal, "On", *x.wsm, &WaveStartManager::OnOff, "OnOff", {360, 640}, {220, 90}, kPlay,
                     "Portal on");
    auto& pOff = bind(w, portal, "Off", *x.wsm, &WaveStartManager::OnOff, "OnOff", {360, 640}, {220, 90},
                      kButton, "Portal off");
    x.wsm->portalOn = &pOn.gameObject();
    x.wsm->portalOff = &pOff.gameObject();
    bind(w, portal, "Close", *x.wsm, &WaveStartManager::ClosePortalMenu, "ClosePortalMenu", {360, 770},
         {200, 80}, kButton, "Close");

    // ---- the boss alert, the wave-skip flash and the screen fade, over everything ----
    auto& top = ui::canvas(w, "Overlay", 100, m.root);
    auto& alert = ui::label(w, top, "BossAlert", "A boss approaches!", {360, 420}, {600, 80}, 44,
                            Color::rgb(230, 60, 50));
    x.sc->anim[SceneChange::bossAlert] = &alert.gameObject().add<engine::Animator>(ui::fadeController("Play"));
    x.sc->anim[SceneChange::bossAlert]->jumpTo("Clear");
    auto& flash = ui::box(w, top, "WaveSkip", {360, 640}, {720, 1280}, Color::rgb(255, 250, 220));
    flash.get<engine::Image>()->raycastTarget = false;
    x.sc->anim[SceneChange::waveSkipTransition] = &flash.add<engine::Animator>(ui::fadeController("start"));
    x.sc->anim[SceneChange::waveSkipTransition]->jumpTo("Clear");
    auto& fade = ui::box(w, top, "Fade", {360, 640}, {720, 1280}, Color::rgb(0, 0, 0));
    x.sc->anim[SceneChange::transition] = &fade.add<engine::Animator>(ui::fadeController("end"));
    x.sc->anim[SceneChange::transition]->jumpTo("Clear");
}

// The town's services, built under the managers' top object right after the save manager.
Services buildServices(engine::World& w, engine::GameObject& root) {
    auto& o = w.create("Services", &root);
    Services x{};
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

    x.sc->nextLevel = kTown.firstStage;
    x.wsm->portalToggle = kTown.portalStartsOn;
    x.db->maxValue = kTown.dreadSeconds;
    x.db->timeSpeed = kTown.dreadDrainSpeed;
    x.sc->DB = x.db;
    x.sc->HM = x.hm;
    x.hm->SC = x.sc;
    return x;
}

// The one hierarchy that survives every load: the managers with the road display, the town's
// services and interface; and the party, whose members keep themselves.
void buildHierarchy(engine::World& w) {
    Services x{};
    prefabs::Managers m = prefabs::buildManagers(w, kTown.managers, [&](engine::GameObject& root) {
        x = buildServices(w, root);
        return prefabs::ManagerPeers{.SC = x.sc,
                                     .LM = x.lm,
                                     .armorer = x.armorer,
                                     .relicUpgrades = x.ru,
                                     .achievements = x.am,
                                     .seasonal = x.seasonal,
                                     .RM = x.rm,
                                     .HM = x.hm};
    });
    x.wsm->sfx = m.sfx;
    x.lm->sfx = m.sfx;
    prefabs::Party party = prefabs::buildParty(w, partyTuning());
    prefabs::wire(m, party);
    buildInterface(w, m, x);
}

} // namespace

void buildTown(engine::World& w) {
    buildScenery(w, "town", /*scrolls=*/false);
    buildHierarchy(w);
}

} // namespace scenes
