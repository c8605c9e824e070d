#include "scenes/town_scene.h"

#include <array>
#include <string>

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "economy/currency_manager.h"
#include "economy/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "meta/acheivement_manager.h"
#include "meta/mix_levels.h"
#include "persistence/game/save_load_manager.h"
#include "runs/difficulty_mode.h"
#include "runs/dread_bar.h"
#include "runs/scene_change.h"
#include "runs/seasonal_manager.h"
#include "runs/wave_start_manager.h"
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

// ---- tuning: the town's values, in one place ----
struct TownTuning {
    // The road scene a run from town starts in.
    const char* firstStage = "OutoftheGates";
    bool portalStartsOn = false;
    // Seconds of fighting that fill the dread bar, and how much faster it drains while walking.
    float dreadSeconds = 90.0f;
    int32_t dreadDrainSpeed = 2;
    int32_t goldPerKill = 10;
    int32_t essPerKill = 5;
    // The double kill's lower bound (the slaying level is the upper one).
    int32_t doubleKillMin = 1;
    // Each member's own damage before any weapon or upgrade.
    std::array<float, 5> memberDamage{3, 2, 2, 2, 2};
    // The strike circle in front of the party, in world units.
    float strikeRange = 1.2f;
    int enemyLayer = 8;
};
constexpr TownTuning kTown{};

// Where the party stands on the road, in world units: member 1 in front, the others behind it.
constexpr float kPartyY = -2.0f;
constexpr std::array<float, 5> kPartyX{-0.6f, -1.4f, -2.2f, -3.0f, -3.8f};

const Color kPanel = Color::rgb(40, 32, 52, 0.94f);
const Color kGold = Color::rgb(235, 190, 60);
const Color kEss = Color::rgb(90, 200, 230);
const Color kRelic = Color::rgb(200, 110, 230);
const Color kButton = Color::rgb(120, 70, 40);
const Color kPlay = Color::rgb(60, 150, 70);
const Color kWhite = Color::rgb(255, 255, 255);
const Color kDim = Color::rgb(20, 20, 28, 0.85f);

engine::Animator& panelOf(engine::GameObject& o, std::string open, std::string close, Vec2 offset, bool startOpen,
                          std::vector<std::string> alsoClose = {}) {
    return ui::animatePanel(o, ui::PanelMotion{std::move(open), std::move(close), offset, startOpen, 0.25f, {},
                                               std::move(alsoClose)});
}

template <class T> void call(engine::Ref<T> target, void (T::*op)()) {
    if (target) (target.get()->*op)();
}

// A button bound to one operation of a manager.
template <class T>
engine::Button& bind(engine::World& w, engine::GameObject& parent, std::string name, T& target, void (T::*op)(),
                     std::string handler, Vec2 pos, Vec2 size, Color color, std::string caption) {
    engine::Ref<T> ref(&target);
    return ui::button(w, parent, std::move(name), std::move(handler), [ref, op] { call(ref, op); }, pos, size,
                      color, std::move(caption));
}

struct Managers {
    CurrencyManager* cm;
    SceneChange* sc;
    KillCountManager* kcm;
    StageManager* sm;
    GameStatsManager* gsm;
    LeaderManager* lm;
    WaveStartManager* wsm;
    DreadBar* db;
    DifficultyMode* hm;
    SeasonalManager* seasonal;
    ArmorerManager* armorer;
    RescueManager* rm;
    RelicUpgrades* ru;
    AcheivementManager* am;
    MixLevels* sfx;
    DamageManager* dm;
    MobAttack* attack;
    AutoAttack* autoAttack;
    SaveLoadManager* saves;
    std::array<PartyMember*, 5> party{};
};

void buildParty(engine::World& w, engine::GameObject& game, Managers& m) {
    auto& party = w.create("Party", &game);
    auto add = [&](int n, auto& member) {
        engine::GameObject& o = member.gameObject();
        o.tag = "Mob";
        o.localPosition = {kPartyX[static_cast<size_t>(n - 1)], kPartyY};
        o.add<engine::Sprite>("member" + std::to_string(n), Vec2{0.7f, 1.1f},
                              Color::rgb(90 + 30 * n, 120, 200 - 20 * n), 10 - n);
        o.add<engine::BoxCollider>(Vec2{0.6f, 1.0f});
        member.mobAnim = &o.add<engine::Animator>();
        member.mobDmg = kTown.memberDamage[static_cast<size_t>(n - 1)];
        member.totalDmg = member.mobDmg;
        m.party[static_cast<size_t>(n - 1)] = &member;
    };
    add(1, w.create("Mob", &party).add<Mob>());
    add(2, w.create("Mob2", &party).add<Mob2>());
    add(3, w.create("Mob3New", &party).add<Mob3New>());
    add(4, w.create("Mob4", &party).add<Mob4>());
    add(5, w.create("Mob5", &party).add<Mob5>());

    // Where essence drops and boss chests are picked up.
    auto& essence = w.create("EssencePoint", &party);
    essence.tag = "MobEssence";
    essence.localPosition = {-2.2f, 0.4f};
    essence.add<engine::CircleCollider>(0.4f);
    // The drops fly to the collection point, which stands on the pick-up.
    auto& end = w.create("EssenceEnd", &party);
    end.tag = "EndPoint";
    end.localPosition = essence.localPosition;
    auto& loot = w.create("LootPoint", &party);
    loot.tag = "MobLoot";
    loot.localPosition = {-1.0f, kPartyY};
    loot.add<engine::BoxCollider>(Vec2{0.1f, 1.0f});

    auto& attack = w.create("Attack", &game);
    m.attack = &attack.add<MobAttack>();
    auto& pos = w.create("AttackPos", &attack);
    pos.localPosition = {0.4f, kPartyY};
    m.attack->attackPos = &pos;
    m.attack->attackRange = kTown.strikeRange;
    m.attack->whatIsEnemies = engine::layerBit(kTown.enemyLayer);
    m.attack->mobAnim = m.party[0]->mobAnim;
}

engine::Text& hudAmount(engine::World& w, engine::GameObject& hud, const char* name, const char* art, Color color,
                        float x) {
    auto& icon = ui::box(w, hud, std::string(name) + "Icon", {x - 70, 40}, {44, 44}, color, art);
    icon.get<engine::Image>()->raycastTarget = false;
    auto& t = ui::label(w, hud, name, "0", {x + 20, 40}, {140, 50}, 34, kWhite);
    t.align = engine::Align::Left;
    return t;
}

void buildInterface(engine::World& w, engine::GameObject& game, Managers& m) {
    auto& canvas = ui::canvas(w, "Interface", 10, &game);

    // ---- the HUD: balances, kills and stage ----
    auto& hud = w.create("HUD", &canvas);
    hud.localPosition = {0, 0};
    m.cm->goldText = &hudAmount(w, hud, "Gold", "loot", kGold, 100);
    m.cm->essenceText = &hudAmount(w, hud, "Essence", "essence", kEss, 330);
    m.cm->relicText = &hudAmount(w, hud, "Relics", "chest", kRelic, 560);
    m.cm->goldGainText = &ui::label(w, hud, "GoldGain", "", {120, 84}, {160, 30}, 24, kGold);
    m.cm->essGainText = &ui::label(w, hud, "EssGain", "", {350, 84}, {160, 30}, 24, kEss);
    m.cm->relicGainText = &ui::label(w, hud, "RelicGain", "", {580, 84}, {160, 30}, 24, kRelic);

    auto& kills = ui::box(w, canvas, "KillCount", {120, 130}, {200, 56}, kDim);
    panelOf(kills, "KillCountOpen", "KillCountClose", {-260, 0}, false);
    ui::label(w, kills, "Caption", "Kills", {80, 130}, {80, 40}, 22, kWhite);
    m.kcm->killCountText = &ui::label(w, kills, "Value", "0", {160, 130}, {100, 44}, 30, kWhite);
    m.sc->KCMbg = kills.get<engine::Animator>();

    auto& stage = ui::box(w, canvas, "Stage", {600, 130}, {200, 56}, kDim);
    panelOf(stage, "WaveOpen", "WaveClose", {260, 0}, false);
    ui::label(w, stage, "Caption", "Stage", {560, 130}, {90, 40}, 22, kWhite);
    m.sm->stageText = &ui::label(w, stage, "Value", "0", {640, 130}, {100, 44}, 30, kWhite);
    m.sc->SMbg = stage.get<engine::Animator>();

    // ---- the dread bar ----
    auto& dread = ui::box(w, canvas, "DreadBar", {360, 190}, {420, 26}, kDim);
    m.db->DBAnim = &panelOf(dread, "Open", "Close", {0, -120}, false);
    auto& fill = ui::box(w, dread, "Fill", {360, 190}, {410, 18}, Color::rgb(170, 30, 40));
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    fill.get<engine::Image>()->fillAmount = 0;
    m.db->dreadBarFill = fill.get<engine::Image>();

    // ---- the town's buttons ----
    auto& shops = w.create("Shops", &canvas);
    m.sc->shops = &panelOf(shops, "Open", "Closed", {0, 300}, true);
    auto& play = ui::box(w, canvas, "PlayButton", {360, 1150}, {300, 110}, Color{0, 0, 0, 0});
    m.sc->playButton2 = &panelOf(play, "PlayOn2", "PlayOff2", {0, 300}, true);
    bind(w, play, "Play", *m.sc, &SceneChange::OpenLeaderSelection, "OpenLeaderSelection", {360, 1150}, {300, 110},
         kPlay, "Play");
    auto& stats = bind(w, shops, "Statistics", *m.gsm, &GameStatsManager::BGOpen, "BGOpen", {90, 1150}, {130, 90},
                       kButton, "Stats");
    (void)stats;
    auto& portalButton = bind(w, shops, "Portal", *m.wsm, &WaveStartManager::OpenPortalMenu, "OpenPortalMenu",
                              {630, 1150}, {130, 90}, Color::rgb(80, 60, 150), "Portal");
    (void)portalButton;
    auto& wizard = ui::box(w, canvas, "Wizard", {630, 1040}, {90, 90}, Color::rgb(80, 60, 150, 0.6f), "prisoner");
    wizard.get<engine::Image>()->raycastTarget = false;
    m.sc->wizard = &panelOf(wizard, "Open", "Close", {0, 0}, false);

    // ---- the road's buttons ----
    auto& back = ui::box(w, canvas, "BacktoTown", {640, 250}, {130, 70}, Color{0, 0, 0, 0});
    m.sc->backtoTownButton = &panelOf(back, "backtoTownOn", "backtoTownOff", {200, 0}, false);
    bind(w, back, "Button", *m.sc, &SceneChange::OpenRTTMenu, "OpenRTTMenu", {640, 250}, {130, 70}, kButton, "Town");
    auto& equip = ui::box(w, canvas, "Equip", {80, 250}, {120, 70}, Color{0, 0, 0, 0});
    m.sc->equipButton = &panelOf(equip, "equipButtonOn", "equipButtonOff", {-200, 0}, false);

    auto& autoBox = w.create("AutoAttack", &canvas);
    m.sc->autoAttack = &panelOf(autoBox, "open", "close", {-200, 0}, false);
    auto& on = bind(w, autoBox, "On", *m.autoAttack, &AutoAttack::AttackOff, "AttackOff", {80, 340}, {120, 70},
                    kPlay, "Auto");
    auto& off = bind(w, autoBox, "Off", *m.autoAttack, &AutoAttack::AttackOn, "AttackOn", {80, 340}, {120, 70},
                     kButton, "Manual");
    m.autoAttack->attackOn = &on.gameObject();
    m.autoAttack->attackOff = &off.gameObject();

    // ---- the return-to-town menu ----
    auto& rtt = ui::box(w, canvas, "RTTMenu", {360, 640}, {560, 420}, kPanel);
    m.sc->RTTMenu = &panelOf(rtt, "RTTMenuOpen", "RTTMenuClose", {0, 900}, false);
    ui::label(w, rtt, "Title", "Return to town?", {360, 500}, {500, 60}, 40, kWhite);
    ui::label(w, rtt, "Caption", "Relics for this run", {360, 580}, {500, 44}, 28, kWhite);
    m.cm->relicToAddText = &ui::label(w, rtt, "RelicToAdd", "0", {360, 640}, {300, 60}, 44, kRelic);
    bind(w, rtt, "Confirm", *m.sc, &SceneChange::ReturntoTown, "ReturntoTown", {250, 760}, {200, 90}, kPlay,
         "Return");
    bind(w, rtt, "Cancel", *m.sc, &SceneChange::CloseRTTMenu, "CloseRTTMenu", {470, 760}, {200, 90}, kButton,
         "Stay");

    // ---- the leader selection ----
    auto& leaders = ui::box(w, canvas, "LeaderSelection", {360, 640}, {680, 980}, kPanel);
    m.sc->leaderSelection = &panelOf(leaders, "LeaderOpen", "LeaderClose", {0, 1300}, false);
    ui::label(w, leaders, "Title", "Choose a leader", {360, 200}, {600, 60}, 42, kWhite);
    static const std::array<const char*, 5> kBonus = {"More relics", "Wave skips", "More damage", "More essence",
                                                      "More gold"};
    for (int n = 1; n <= 5; ++n) {
        float y = 300.0f + 130.0f * static_cast<float>(n - 1);
        std::string id = std::to_string(n);
        auto& card = ui::box(w, leaders, "Member" + id, {300, y}, {460, 110}, Color::rgb(60, 50, 80), "member" + id);
        card.get<engine::Image>()->raycastTarget = false;
        ui::label(w, card, "Bonus", kBonus[static_cast<size_t>(n - 1)], {300, y}, {300, 40}, 28, kWhite);
        void (LeaderManager::*select[])() = {&LeaderManager::Mob1Selection, &LeaderManager::Mob2Selection,
                                             &LeaderManager::Mob3Selection, &LeaderManager::Mob4Selection,
                                             &LeaderManager::Mob5Selection};
        void (LeaderManager::*info[])() = {&LeaderManager::Mob1InfoOpen, &LeaderManager::Mob2InfoOpen,
                                           &LeaderManager::Mob3InfoOpen, &LeaderManager::Mob4InfoOpen,
                                           &LeaderManager::Mob5InfoOpen};
        bind(w, leaders, "Select" + id, *m.lm, select[n - 1], "Mob" + id + "Selection", {600, y}, {120, 90}, kPlay,
             "Lead");
        bind(w, leaders, "Info" + id, *m.lm, info[n - 1], "Mob" + id + "InfoOpen", {110, y}, {70, 70}, kButton, "?");
        auto& crown = ui::box(w, leaders, "Crown" + id, {510, y - 40}, {40, 30}, kGold);
        crown.get<engine::Image>()->raycastTarget = false;
        auto& equipped = ui::box(w, canvas, "LeaderCrown" + id, {80.0f + 50.0f * static_cast<float>(n), 1060},
                                 {40, 30}, kGold);
        equipped.get<engine::Image>()->raycastTarget = false;
        equipped.setActive(false);
        auto& page = ui::box(w, leaders, "InfoPage" + id, {360, 640}, {600, 700}, Color::rgb(30, 24, 40));
        ui::label(w, page, "Text", std::string("Leading: ") + kBonus[static_cast<size_t>(n - 1)] +
                                       ", more with this member's outfits.",
                  {360, 600}, {540, 200}, 30, kWhite);
        bind(w, page, "Close", *m.lm, &LeaderManager::CloseInfo, "CloseInfo", {360, 900}, {200, 80}, kButton,
             "Back");
        engine::Ref<engine::GameObject>* crowns[] = {&m.lm->mob1Crown, &m.lm->mob2Crown, &m.lm->mob3Crown,
                                                     &m.lm->mob4Crown, &m.lm->mob5Crown};
        engine::Ref<engine::GameObject>* eq[] = {&m.lm->mob1EquippedCrown, &m.lm->mob2EquippedCrown,
                                                 &m.lm->mob3EquippedCrown, &m.lm->mob4EquippedCrown,
                                                 &m.lm->mob5EquippedCrown};
        engine::Ref<engine::GameObject>* pages[] = {&m.lm->mob1Info, &m.lm->mob2Info, &m.lm->mob3Info,
                                                    &m.lm->mob4Info, &m.lm->mob5Info};
        *crowns[n - 1] = &crown;
        *eq[n - 1] = &equipped;
        *pages[n - 1] = &page;
    }
    auto& leaderPlay = bind(w, leaders, "Play", *m.sc, &SceneChange::PlayGame, "PlayGame", {250, 1000}, {220, 90},
                            kPlay, "Play");
    m.lm->playButton = &leaderPlay.gameObject();
    bind(w, leaders, "Close", *m.sc, &SceneChange::CloseLeaderSelection, "CloseLeaderSelection", {480, 1000},
         {200, 90}, kButton, "Close");
    auto& request = ui::box(w, leaders, "Request", {360, 1080}, {600, 90}, Color::rgb(30, 24, 40));
    m.lm->requestDisplay = &panelOf(request, "Open", "Close", {0, 200}, false);
    m.lm->request = &request;
    ui::label(w, request, "Text", "Free the prisoners on the road to open the vendors.", {300, 1080}, {480, 70}, 22,
              kWhite);
    bind(w, request, "Close", *m.lm, &LeaderManager::RequestClose, "RequestClose", {610, 1080}, {70, 60}, kButton,
         "x");

    // ---- the end of the road ----
    auto& end = ui::box(w, canvas, "EndoftheRoad", {360, 640}, {600, 500}, kPanel);
    m.sc->endOfTheRoad = &panelOf(end, "Open", "Close", {0, 1000}, false);
    ui::label(w, end, "Title", "The end of the road", {360, 480}, {560, 60}, 40, kWhite);
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 580}, {560, 50}, 28, kWhite);
    bind(w, end, "StartOver", *m.sc, &SceneChange::StartOver, "StartOver", {250, 780}, {220, 90}, kPlay, "Again");
    bind(w, end, "Close", *m.sc, &SceneChange::EndoftheRoadClose, "EndoftheRoadClose", {480, 780}, {200, 90},
         kButton, "Close");

    // ---- the portal ----
    auto& portal = ui::box(w, canvas, "PortalMenu", {360, 640}, {560, 400}, kPanel);
    m.wsm->waveBGAnim = &panelOf(portal, "Open", "Close", {0, 1000}, false);
    ui::label(w, portal, "Title", "Start near your best stage", {360, 520}, {520, 50}, 30, kWhite);
    auto& pOn = bind(w, portal, "On", *m.wsm, &WaveStartManager::OnOff, "OnOff", {360, 640}, {220, 90}, kPlay,
                     "Portal on");
    auto& pOff = bind(w, portal, "Off", *m.wsm, &WaveStartManager::OnOff, "OnOff", {360, 640}, {220, 90}, kButton,
                      "Portal off");
    m.wsm->portalOn = &pOn.gameObject();
    m.wsm->portalOff = &pOff.gameObject();
    bind(w, portal, "Close", *m.wsm, &WaveStartManager::ClosePortalMenu, "ClosePortalMenu", {360, 770}, {200, 80},
         kButton, "Close");

    // ---- the statistics panel ----
    auto& statsPanel = ui::box(w, canvas, "Statistics", {360, 640}, {640, 1000}, kPanel);
    m.gsm->BGAnim = &panelOf(statsPanel, "open", "close", {-800, 0}, false);
    struct Row {
        const char* caption;
        engine::Ref<engine::Text> GameStatsManager::*label;
    };
    const Row rows[] = {
        {"Enemies defeated", &GameStatsManager::enemyKilledScore},
        {"Bosses defeated", &GameStatsManager::bossDefeatedScore},
        {"Stages completed", &GameStatsManager::wavesCompScore},
        {"Highest stage", &GameStatsManager::highestWaveScore},
        {"Weapons bought", &GameStatsManager::weaponsPurScore},
        {"Upgrades bought", &GameStatsManager::mobUpgradesScore},
        {"Relic upgrades", &GameStatsManager::relicsUpgradeScore},
        {"Taps", &GameStatsManager::tapsScore},
        {"Relic goblins", &GameStatsManager::relicGobScore},
        {"Runs led by member 1", &GameStatsManager::mob1Score},
        {"Runs led by member 2", &GameStatsManager::mob2Score},
        {"Runs led by member 3", &GameStatsManager::mob3Score},
        {"Runs led by member 4", &GameStatsManager::mob4Score},
        {"Runs led by member 5", &GameStatsManager::mob5Score},
        {"Returns to town", &GameStatsManager::RTTScoreText},
        {"Relics earned", &GameStatsManager::relicScore},
        {"Gold earned", &GameStatsManager::goldScore},
        {"Essence earned", &GameStatsManager::essScore},
        {"Gauntlet bosses", &GameStatsManager::BOMScore},
    };
    float y = 190;
    for (const Row& r : rows) {
        std::string key = r.caption;
        for (char& ch : key)
            if (ch == ' ') ch = '_';
        ui::label(w, statsPanel, key, r.caption, {260, y}, {380, 40}, 24, kWhite).align = engine::Align::Left;
        m.gsm->*r.label = &ui::label(w, statsPanel, key + "_Value", "0", {560, y}, {160, 40}, 24, kGold);
        y += 42;
    }
    m.gsm->gameVersion = &ui::label(w, statsPanel, "Version", "", {360, 1010}, {400, 30}, 20, kWhite);
    bind(w, statsPanel, "Close", *m.gsm, &GameStatsManager::BGClose, "BGClose", {360, 1080}, {200, 70}, kButton,
         "Close");

    // ---- the boss alert, the wave-skip flash and the screen fade, over everything ----
    auto& top = ui::canvas(w, "Overlay", 100, &game);
    auto& alert = ui::label(w, top, "BossAlert", "A boss approaches!", {360, 420}, {600, 80}, 44,
                            Color::rgb(230, 60, 50));
    m.sc->bossAlert = &alert.gameObject().add<engine::Animator>(ui::fadeController("Play"));
    m.sc->bossAlert->jumpTo("Clear");
    auto& flash = ui::box(w, top, "WaveSkip", {360, 640}, {720, 1280}, Color::rgb(255, 250, 220));
    flash.get<engine::Image>()->raycastTarget = false;
    m.sc->waveSkipTransition = &flash.add<engine::Animator>(ui::fadeController("start"));
    m.sc->waveSkipTransition->jumpTo("Clear");
    auto& fade = ui::box(w, top, "Fade", {360, 640}, {720, 1280}, Color::rgb(0, 0, 0));
    m.sc->transition = &fade.add<engine::Animator>(ui::fadeController("end"));
    m.sc->transition->jumpTo("Clear");
}

// The references each manager keeps to its peers.
void wire(Managers& m) {
    auto* mob = static_cast<Mob*>(m.party[0]);
    auto* mob2 = static_cast<Mob2*>(m.party[1]);
    auto* mob3 = static_cast<Mob3New*>(m.party[2]);
    auto* mob4 = static_cast<Mob4*>(m.party[3]);
    auto* mob5 = static_cast<Mob5*>(m.party[4]);

    m.cm->killCount = m.kcm;
    m.cm->SM = m.sm;
    m.cm->LM = m.lm;
    m.cm->relicUpgrades = m.ru;
    m.cm->GSM = m.gsm;
    m.cm->SC = m.sc;
    m.cm->seasonManager = m.seasonal;
    m.cm->mob = mob;
    m.cm->mob2 = mob2;
    m.cm->mob3New = mob3;
    m.cm->mob4 = mob4;
    m.cm->mob5 = mob5;
    m.cm->armorer = m.armorer;

    m.kcm->relicUpgrades = m.ru;
    m.kcm->GSM = m.gsm;
    m.sm->GSM = m.gsm;

    m.gsm->CM = m.cm;
    m.gsm->SC = m.sc;
    m.gsm->KCM = m.kcm;
    m.gsm->ACM = m.am;
    m.gsm->SM = m.sm;
    m.gsm->RU = m.ru;
    m.gsm->sfx = m.sfx;

    m.dm->mob = mob;
    m.dm->mob2 = mob2;
    m.dm->mob3New = mob3;
    m.dm->mob4 = mob4;
    m.dm->mob5 = mob5;
    m.dm->AM = m.armorer;
    m.dm->LM = m.lm;

    m.attack->dmgManager = m.dm;
    m.attack->KCM = m.kcm;
    m.attack->sfx = m.sfx;
    m.attack->autoAttack = m.autoAttack;
    m.attack->SC = m.sc;

    mob->mobAttack = m.attack;
    mob->dmgManager = m.dm;
    mob->RM = m.rm;
    mob->HM = m.hm;
    mob->seasonalManager = m.seasonal;
    mob2->armorer = m.armorer;

    m.sc->DB = m.db;
    m.sc->HM = m.hm;
}

void buildHierarchy(engine::World& w) {
    // The currency manager sits on the top object: it keeps the whole hierarchy alive, and a second
    // copy that arrives with the town removes itself with everything under it.
    auto& game = w.create("Game");
    Managers m{};
    // The save manager comes first so the load sweep runs before the others start.
    auto& saves = w.create("SaveLoadManager", &game);
    m.saves = &saves.add<SaveLoadManager>();
    m.cm = &game.add<CurrencyManager>();
    auto& managers = w.create("Managers", &game);
    m.sfx = &managers.add<MixLevels>();
    m.ru = &managers.add<RelicUpgrades>();
    m.kcm = &managers.add<KillCountManager>();
    m.sm = &managers.add<StageManager>();
    m.gsm = &managers.add<GameStatsManager>();
    m.lm = &managers.add<LeaderManager>();
    m.rm = &managers.add<RescueManager>();
    m.armorer = &managers.add<ArmorerManager>();
    m.am = &managers.add<AcheivementManager>();
    m.seasonal = &managers.add<SeasonalManager>();
    m.hm = &managers.add<DifficultyMode>();
    m.wsm = &managers.add<WaveStartManager>();
    m.db = &managers.add<DreadBar>();
    m.sc = &managers.add<SceneChange>();
    auto& dm = w.create("DamageManager", &game);
    m.dm = &dm.add<DamageManager>();
    auto& autoAttack = w.create("AutoAttackSwitch", &game);
    m.autoAttack = &autoAttack.add<AutoAttack>();

    m.sc->nextLevel = kTown.firstStage;
    m.wsm->portalToggle = kTown.portalStartsOn;
    m.wsm->sfx = m.sfx;
    m.db->maxValue = kTown.dreadSeconds;
    m.db->timeSpeed = kTown.dreadDrainSpeed;
    m.cm->goldPerKill = kTown.goldPerKill;
    m.cm->essPerKill = kTown.essPerKill;
    m.kcm->minRange = kTown.doubleKillMin;
    m.lm->sfx = m.sfx;
    m.hm->SC = m.sc;
    m.autoAttack->RU = m.ru;

    buildParty(w, game, m);
    buildInterface(w, game, m);

    wire(m);

    m.saves->cm = m.cm;
    m.saves->mob = static_cast<Mob*>(m.party[0]);
    m.saves->mob2 = static_cast<Mob2*>(m.party[1]);
    m.saves->mob3New = static_cast<Mob3New*>(m.party[2]);
    m.saves->mob4 = static_cast<Mob4*>(m.party[3]);
    m.saves->mob5 = static_cast<Mob5*>(m.party[4]);
    m.saves->KCM = m.kcm;
    m.saves->SM = m.sm;
    m.saves->SC = m.sc;
    m.saves->LM = m.lm;
}

} // namespace

void buildTown(engine::World& w) {
    buildScenery(w, "town", /*scrolls=*/false);
    buildHierarchy(w);
}

} // namespace scenes
