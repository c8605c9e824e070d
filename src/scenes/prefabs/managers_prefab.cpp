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
#include "economy/stats_manager.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "meta/mix_levels.h"
#include "persistence/game/save_load_manager.h"
#include "meta/acheivement_manager.h"
#include "meta/rating_manager.h"
#include "runs/scene_change.h"
#include "runs/seasonal_manager.h"
#include "scenes/prefabs/road_prefabs.h"
#include "town/armorer_manager.h"
#include "town/leader_manager.h"
#include "town/relic_upgrades.h"

namespace prefabs {

namespace {

engine::GameObject& uiChild(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size = {200, 48}) {
    engine::GameObject& o = w.create(name, &parent);
    o.localPosition = at;
    o.size = size;
    return o;
}

engine::Text* label(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                    std::string text = "0", float fontSize = 32.0f) {
    return &uiChild(w, parent, name, at).add<engine::Text>(std::move(text), fontSize);
}

// A switch face: a button bound to the game operation it calls.
engine::GameObject& face(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                         std::string handler, std::function<void()> onClick) {
    engine::GameObject& o = uiChild(w, parent, name, at, {120, 120});
    o.add<engine::Image>(engine::Color::rgb(60, 60, 70));
    o.add<engine::Button>(std::move(handler), std::move(onClick));
    o.setActive(false);
    return o;
}

void buildSounds(engine::World& w, engine::GameObject& parent, MixLevels& sfx) {
    MixLevels::Sound* music[] = {&sfx.music, &sfx.game};
    MixLevels::Sound* effects[] = {&sfx.enemyHit,     &sfx.essSFX,       &sfx.weaponSlash,  &sfx.buttonClick,
                                   &sfx.button2Click, &sfx.pageButtonClick, &sfx.buttonPlayClick, &sfx.smoke,
                                   &sfx.achievement,  &sfx.leaderSelect, &sfx.weaponEqMenu, &sfx.swordEq,
                                   &sfx.bossHorn,     &sfx.weaponPur,    &sfx.blacksmith,   &sfx.artificer,
                                   &sfx.wizard,       &sfx.portal,       &sfx.chest,        &sfx.goblinActive,
                                   &sfx.goblinCollected, &sfx.terrorBells};
    for (MixLevels::Sound* s : music) {
        auto& src = w.create(s->clip, &parent).add<engine::AudioSource>(s->clip, "Music");
        src.loop = true;
        s->source = &src;
    }
    for (MixLevels::Sound* s : effects) s->source = &w.create(s->clip, &parent).add<engine::AudioSource>(s->clip, "SFX");
}

} // namespace

Managers buildManagers(engine::World& w, const ManagerTuning& t, const ManagerPeers& peers) {
    Managers m;
    m.peers = peers;
    engine::GameObject& root = w.create("Managers");
    m.root = &root;
    // First of all: its load sweep must run before anything it loads into starts.
    m.saveLoad = &w.create("SaveLoadManager", &root).add<SaveLoadManager>();

    CurrencyManager& cm = root.add<CurrencyManager>();
    m.CM = &cm;
    cm.goldPerKill = t.goldPerKill;
    cm.essPerKill = t.essPerKill;
    cm.currentGold = t.startGold;
    cm.currentEssence = t.startEssence;
    cm.currentRelic = t.startRelic;
    m.DM = &w.create("DamageManager", &root).add<DamageManager>();
    m.KCM = &w.create("KillCountManager", &root).add<KillCountManager>();
    m.KCM->minRange = t.minRange;
    m.SM = &w.create("StageManager", &root).add<StageManager>();
    m.SM->stageNum = t.stageNum;
    engine::GameObject& audio = w.create("Audio", &root);
    m.sfx = &audio.add<MixLevels>();
    buildSounds(w, audio, *m.sfx);

    // The road display, the statistics panel and the member cards.
    engine::GameObject& hud = w.create("HUD", &root);
    hud.add<engine::Canvas>();
    m.hud.canvas = &hud;
    Hud& h = m.hud;
    h.gold = label(w, hud, "Gold", {120, 60});
    h.essence = label(w, hud, "Essence", {360, 60});
    h.relic = label(w, hud, "Relic", {600, 60});
    h.goldGain = label(w, hud, "GoldGain", {120, 100}, "", 24);
    h.essGain = label(w, hud, "EssGain", {360, 100}, "", 24);
    h.relicGain = label(w, hud, "RelicGain", {600, 100}, "", 24);
    h.killCount = label(w, hud, "KillCount", {120, 150});
    h.stage = label(w, hud, "Stage", {600, 150});
    h.relicToAdd = label(w, hud, "RelicToAdd", {360, 150}, "", 24);
    cm.goldText = h.gold;
    cm.essenceText = h.essence;
    cm.relicText = h.relic;
    cm.goldGainText = h.goldGain;
    cm.essGainText = h.essGain;
    cm.relicGainText = h.relicGain;
    cm.relicToAddText = h.relicToAdd;
    cm.goldGainAnim = &h.goldGain->gameObject().add<engine::Animator>();
    cm.essGainAnim = &h.essGain->gameObject().add<engine::Animator>();
    cm.relicAnim = &h.relicGain->gameObject().add<engine::Animator>();
    m.KCM->killCountText = h.killCount;
    m.SM->stageText = h.stage;

    engine::GameObject& autoSwitch = w.create("AutoAttack", &root);
    AutoAttack& aa = autoSwitch.add<AutoAttack>();
    m.autoAttack = &aa;
    h.autoAttackOn = &face(w, hud, "AttackOnFace", {640, 1180}, "AttackOff", [&aa] { aa.AttackOff(); });
    h.autoAttackOff = &face(w, hud, "AttackOffFace", {640, 1180}, "AttackOn", [&aa] { aa.AttackOn(); });
    aa.attackOn = h.autoAttackOn;
    aa.attackOff = h.autoAttackOff;
    aa.RU = peers.relicUpgrades;

    engine::GameObject& panel = uiChild(w, hud, "Statistics", {360, 640}, {640, 1000});
    auto& group = panel.add<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    GameStatsManager& gsm = panel.add<GameStatsManager>();
    m.GSM = &gsm;
    gsm.BGAnim = &panel.add<engine::Animator>();
    h.statsPanel = &panel;
    engine::Ref<engine::Text>* rows[] = {
        &gsm.enemyKilledScore, &gsm.bossDefeatedScore, &gsm.wavesCompScore, &gsm.highestWaveScore,
        &gsm.weaponsPurScore,  &gsm.mobUpgradesScore,  &gsm.relicsUpgradeScore, &gsm.tapsScore,
        &gsm.relicGobScore,    &gsm.mob1Score,         &gsm.mob2Score,      &gsm.mob3Score,
        &gsm.mob4Score,        &gsm.mob5Score,         &gsm.RTTScoreText,   &gsm.relicScore,
        &gsm.goldScore,        &gsm.essScore,          &gsm.BOMScore,       &gsm.gameVersion};
    float y = -460;
    for (auto* row : rows) {
        *row = label(w, panel, "Row" + std::to_string(static_cast<int>(y)), {160, y}, "0", 24);
        y += 46;
    }
    gsm.CM = &cm;
    gsm.KCM = m.KCM;
    gsm.SM = m.SM;
    gsm.sfx = m.sfx;
    gsm.SC = peers.SC;
    gsm.ACM = peers.achievements;
    gsm.RU = peers.relicUpgrades;

    MemberStats* cards[] = {&w.create("Card1", &hud).add<StatsManager>(), &w.create("Card2", &hud).add<StatsManager2>(),
                            &w.create("Card3", &hud).add<StatsManager3>(), &w.create("Card4", &hud).add<StatsManager4>(),
                            &w.create("Card5", &hud).add<StatsManager5>()};
    for (size_t i = 0; i < 5; ++i) {
        MemberStats& card = *cards[i];
        card.gameObject().localPosition = {72.0f + 144.0f * static_cast<float>(i), 1240.0f};
        card.mobDmg = label(w, card.gameObject(), "mobDmg", {0, -30}, "0", 22);
        card.essIncrease = label(w, card.gameObject(), "essIncrease", {0, 0}, "0%", 18);
        card.goldIncrease = label(w, card.gameObject(), "goldIncrease", {0, 24}, "0%", 18);
        m.stats[i] = &card;
    }

    // The manager wiring that needs no party.
    cm.killCount = m.KCM;
    cm.SM = m.SM;
    cm.GSM = &gsm;
    cm.SC = peers.SC;
    cm.LM = peers.LM;
    cm.relicUpgrades = peers.relicUpgrades;
    cm.RM = peers.rating;
    cm.seasonManager = peers.seasonal;
    cm.armorer = peers.armorer;
    m.KCM->relicUpgrades = peers.relicUpgrades;
    m.KCM->GSM = &gsm;
    m.SM->GSM = &gsm;
    m.DM->AM = peers.armorer;
    m.DM->LM = peers.LM;
    SaveLoadManager& sl = *m.saveLoad;
    sl.cm = &cm;
    sl.KCM = m.KCM;
    sl.SM = m.SM;
    sl.SC = peers.SC;
    sl.LM = peers.LM;
    return m;
}

void wire(Managers& m, const Party& p) {
    const ManagerPeers& peers = m.peers;
    m.DM->mob = p.mob;
    m.DM->mob2 = p.mob2;
    m.DM->mob3New = p.mob3New;
    m.DM->mob4 = p.mob4;
    m.DM->mob5 = p.mob5;
    m.CM->mob = p.mob;
    m.CM->mob2 = p.mob2;
    m.CM->mob3New = p.mob3New;
    m.CM->mob4 = p.mob4;
    m.CM->mob5 = p.mob5;
    static_cast<StatsManager*>(m.stats[0])->mob = p.mob;
    static_cast<StatsManager2*>(m.stats[1])->mob2 = p.mob2;
    static_cast<StatsManager3*>(m.stats[2])->mob3New = p.mob3New;
    static_cast<StatsManager4*>(m.stats[3])->mob4 = p.mob4;
    static_cast<StatsManager5*>(m.stats[4])->mob5 = p.mob5;
    for (size_t i = 0; i < 5; ++i) {
        PartyMember& member = *p.members[i];
        member.statManager = m.stats[i];
        member.relicUpgrades = peers.relicUpgrades;
        member.autoAttack = m.autoAttack;
        member.SC = peers.SC;
        member.AM = peers.armorer;
        member.sfx = m.sfx;
    }
    p.mob->dmgManager = m.DM;
    p.mob->seasonalManager = peers.seasonal;
    p.mob2->armorer = peers.armorer;
    MobAttack& attack = *p.mobAttack;
    attack.dmgManager = m.DM;
    attack.KCM = m.KCM;
    attack.sfx = m.sfx;
    attack.autoAttack = m.autoAttack;
    attack.SC = peers.SC;
    p.partyAttack->autoAttack = m.autoAttack;
    SaveLoadManager& sl = *m.saveLoad;
    sl.mob = p.mob;
    sl.mob2 = p.mob2;
    sl.mob3New = p.mob3New;
    sl.mob4 = p.mob4;
    sl.mob5 = p.mob5;
}

} // namespace prefabs
