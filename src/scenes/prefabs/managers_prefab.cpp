#include "scenes/prefabs/road_prefabs.h"

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/hit_feedback.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "combat/rescue_manager.h"
#include "combat/stats_manager.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "meta/acheivement_manager.h"
#include "meta/game_stats_manager.h"
#include "meta/rating_manager.h"
#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "savegame/save_load_manager.h"
#include "savegame/save_notice.h"
#include "scenes/first_run_guide.h"
#include "scenes/prefabs/motions.h"
#include "scenes/screen_layout.h"
#include "scenes/sideways_hint.h"
#include "scenes/ui_kit.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"

namespace prefabs {

namespace {

using engine::Color;
using engine::Vec2;
namespace palette = scenes::ui::palette;
namespace layout = scenes::layout;

// The top bar's backing and its pills, the counters' captions, the member cards.
constexpr Color kTopBarShade = Color::rgb(14, 10, 26, 0.5f);
constexpr Color kPill = Color::rgb(20, 14, 34, 0.72f);
constexpr Color kCaption = Color::rgb(215, 205, 230);
constexpr Color kCard = Color::rgb(44, 36, 58, 0.94f);
constexpr Color kCardsBar = Color::rgb(22, 16, 32);

// A balance in the top bar: its pill, the icon at the pill's left end and the amount after it.
engine::Text* amount(engine::World& w, engine::GameObject& hud, const char* name, const char* art,
                     const layout::Slot& pill) {
    auto& back = scenes::ui::box(w, hud, std::string(name) + "Pill", pill.pos, pill.size, kPill);
    back.get<engine::Image>()->raycastTarget = false;
    back.get<engine::Image>()->cornerRadius = pill.size.y / 2;
    auto& icon = scenes::ui::box(w, hud, std::string(name) + "Icon", pill.at(-pill.size.x / 2 + 22, 0), {34, 34},
                                 palette::kWhite, art);
    icon.get<engine::Image>()->raycastTarget = false;
    // The amount from just after the icon to the pill's rounded end.
    const float left = pill.left() + 42, right = pill.right() - 4;
    auto& t = scenes::ui::label(w, hud, name, "0", {(left + right) / 2, pill.pos.y}, {right - left, 50},
                                layout::kBalanceTextSize);
    t.align = engine::Align::Left;
    t.bold = true;
    return &t;
}

// A counter of the road display in its own box, which slides in on the road and out in town.
engine::Text* counter(engine::World& w, engine::GameObject& hud, const char* name, const char* caption,
                      const layout::Slot& at, const char* open, const char* close, float closedDx, bool startOpen,
                      engine::Animator*& panel, float suffix = 0) {
    auto& box = scenes::ui::box(w, hud, name, at.pos, at.size, palette::kDim);
    box.get<engine::Image>()->raycastTarget = false;
    box.get<engine::Image>()->cornerRadius = 14.0f;
    panel = &scenes::ui::animatePanel(box, {open, close, {closedDx, 0}, startOpen});
    // The caption at the left, the value right-aligned after it, and room for a suffix at the right.
    scenes::ui::label(w, box, "Caption", caption, {at.left() + 52, at.pos.y}, {88, 40}, 24, kCaption);
    const float right = at.right() - 8 - suffix;
    auto& value = scenes::ui::label(w, box, "Value", "0", {right - 44, at.pos.y}, {88, 44}, 32);
    value.bold = true;
    value.align = engine::Align::Right;
    return &value;
}

// The two faces of the automatic-strike switch: each button calls the operation that turns it over.
engine::GameObject& face(engine::World& w, engine::GameObject& parent, const char* name, const char* handler,
                         AutoAttack& aa, void (AutoAttack::*op)(), Color color, const char* caption) {
    // Both faces are made in the same slot, one over the other, and start inactive. buildManagers
    // hands the pair to AutoAttack as attackOn and attackOff; nothing in this function turns one
    // on.
    auto& b = scenes::ui::bind(w, parent, {name, layout::kAutoStrike.pos, layout::kAutoStrike.size, color, caption},
                               handler, aa, op);
    b.gameObject().setActive(false);
    return b.gameObject();
}

// Gives the listed sounds an audio source on an object named after the clip, then stores that
// source back in the MixLevels slot. The clip names must be in place before this runs, and a sound
// added to MixLevels needs an entry in one of the two lists to get its source here.
void buildSounds(engine::World& w, engine::GameObject& parent, MixLevels& sfx) {
    MixLevels::Sound* music[] = {&sfx.music, &sfx.game};
    MixLevels::Sound* effects[] = {
        &sfx.enemyHit,        &sfx.essSFX,          &sfx.weaponSlash, &sfx.buttonClick, &sfx.button2Click,
        &sfx.pageButtonClick, &sfx.buttonPlayClick, &sfx.smoke,       &sfx.achievement, &sfx.leaderSelect,
        &sfx.weaponEqMenu,    &sfx.swordEq,         &sfx.bossHorn,    &sfx.weaponPur,   &sfx.blacksmith,
        &sfx.artificer,       &sfx.wizard,          &sfx.portal,      &sfx.chest,       &sfx.goblinActive,
        &sfx.goblinCollected, &sfx.terrorBells};
    for (MixLevels::Sound* s : music) {
        // The second argument sets the group, "Music" or "SFX". Only the music is set to loop
        // here.
        auto& src = w.create(s->clip, &parent).add<engine::AudioSource>(s->clip, "Music");
        src.loop = true;
        s->source = &src;
    }
    for (MixLevels::Sound* s : effects)
        s->source = &w.create(s->clip, &parent).add<engine::AudioSource>(s->clip, "SFX");
}

} // namespace

// For callers whose peers exist already: the callback ignores the root and returns a copy of them.
// Holding peers by reference is enough, because the other overload calls the callback before it
// returns and does not keep it.
Managers buildManagers(engine::World& w, const ManagerTuning& t, const ManagerPeers& peers) {
    return buildManagers(w, t, [&peers](engine::GameObject&) { return peers; });
}

Managers buildManagers(engine::World& w, const ManagerTuning& t, const PeerBuilder& buildPeers) {
    Managers m;
    engine::GameObject& root = w.create("Managers");
    m.root = &root;
    // First of all: its load sweep must run before anything it loads into starts.
    m.saveLoad = &w.create("SaveLoadManager", &root).add<SaveLoadManager>();
    m.peers = buildPeers(root);
    const ManagerPeers& peers = m.peers;

    CurrencyManager& cm = root.add<CurrencyManager>();
    m.CM = &cm;
    cm.goldPerKill = t.goldPerKill;
    cm.essPerKill = t.essPerKill;
    // The purse a new game starts with; a copy of the hierarchy built with a later scene finds the
    // game's own manager live and leaves its wallet alone.
    if (!w.the<CurrencyManager>()) {
        Wallet& wallet = walletOf(w);
        wallet.currentGold = t.startGold;
        wallet.currentEssence = t.startEssence;
        wallet.currentRelic = t.startRelic;
    }
    m.DM = &w.create("DamageManager", &root).add<DamageManager>();
    m.KCM = &w.create("KillCountManager", &root).add<KillCountManager>();
    m.KCM->minRange = t.minRange;
    m.SM = &w.create("StageManager", &root).add<StageManager>();
    m.SM->stageNum = t.stageNum;
    engine::GameObject& audio = w.create("Audio", &root);
    m.sfx = &audio.add<MixLevels>();
    buildSounds(w, audio, *m.sfx);

    // The road display: balances, gains, kills and stage along the top, the switch of the automatic
    // strike below them, the member cards along the bottom edge; the fight in between stays clear.
    engine::GameObject& hud = scenes::ui::canvas(w, "HUD", 5, &root);
    m.hud.canvas = &hud;
    Hud& h = m.hud;
    auto& bar = scenes::ui::box(w, hud, "TopBar", layout::kTopBar.pos, layout::kTopBar.size, kTopBarShade);
    bar.get<engine::Image>()->raycastTarget = false;
    // A quiet line along the bar's lower edge while progress is not being saved; taps go through it.
    {
        const Vec2 at{layout::kTopBar.pos.x, layout::kTopBar.pos.y + layout::kTopBar.size.y / 2 + 12};
        auto& strip = scenes::ui::box(w, hud, "SaveNotice", at, {layout::kTopBar.size.x, 24}, kPill);
        strip.get<engine::Image>()->raycastTarget = false;
        SaveNotice& notice = hud.add<SaveNotice>(); // on the display, which is never put away
        notice.strip = &strip;
        notice.text = &scenes::ui::label(w, strip, "Text", "", at, {layout::kTopBar.size.x - 24, 24}, 22,
                                         Color::rgb(255, 214, 150));
        strip.setActive(false);
    }
    h.gold = amount(w, hud, "Gold", "gold", layout::kBalances[0]);
    h.essence = amount(w, hud, "Essence", "essence", layout::kBalances[1]);
    h.relic = amount(w, hud, "Relics", "relic", layout::kBalances[2]);
    auto gain = [&](const char* name, size_t i, Color color) {
        // What a balance gained, at body size with a dark edge, so it reads over any sky.
        auto& label = scenes::ui::label(w, hud, name, "", {layout::kBalances[i].pos.x, layout::kGainY}, {170, 40}, 30, color);
        label.bold = true;
        label.outline = 3.0f;
        return &label;
    };
    h.goldGain = gain("GoldGain", 0, palette::kGold);
    h.essGain = gain("EssGain", 1, palette::kEss);
    h.relicGain = gain("RelicGain", 2, palette::kRelic);
    h.killCount = counter(w, hud, "KillCount", "Kills", layout::kKills, "KillCountOpen", "KillCountClose", -260,
                          t.roadDisplaysOpen, h.killCountPanel, 64);
    {
        const layout::Slot& k = layout::kKills;
        auto& toBoss = scenes::ui::label(w, *h.killCount->gameObject().parent(), "ToBoss", "/ 20",
                                         {k.right() - 38, k.pos.y + 2}, {64, 40}, 22, kCaption);
        toBoss.align = engine::Align::Left;
        // On the count's own box, which stays active, so it can bring the label back.
        auto& counterOfBoss = h.killCount->gameObject().parent()->add<scenes::ui::KillsToBoss>();
        counterOfBoss.KCM = m.KCM;
        counterOfBoss.label = &toBoss;
    }
    h.stage = counter(w, hud, "Stage", "Stage", layout::kStage, "WaveOpen", "WaveClose", 260, t.roadDisplaysOpen,
                      h.stagePanel);
    // The run's relics; a scene with a return-to-town menu shows them there.
    h.relicToAdd = &scenes::ui::label(w, hud, "RelicToAdd", "", {360, 130}, {200, 40}, 24, palette::kRelic);
    cm.goldText = h.gold;
    cm.essenceText = h.essence;
    cm.relicText = h.relic;
    cm.goldGainText = h.goldGain;
    cm.essGainText = h.essGain;
    cm.relicGainText = h.relicGain;
    cm.relicToAddText = h.relicToAdd;
    cm.goldGainAnim = &h.goldGain->gameObject().add<engine::Animator>(motions::popup("goldGain"));
    cm.essGainAnim = &h.essGain->gameObject().add<engine::Animator>(motions::popup("essGain"));
    cm.relicAnim = &h.relicGain->gameObject().add<engine::Animator>(motions::popup("relicGain"));
    m.KCM->killCountText = h.killCount;
    m.SM->stageText = h.stage;

    AutoAttack& aa = w.create("AutoAttack", &root).add<AutoAttack>();
    m.autoAttack = &aa;
    engine::GameObject& autoBox = w.create("AutoAttackSwitch", &hud);
    h.autoAttackPanel = &scenes::ui::animatePanel(autoBox, {"open", "close", {200, 0}, t.roadDisplaysOpen});
    h.autoAttackOn = &face(w, autoBox, "On", "AttackOff", aa, &AutoAttack::AttackOff, palette::kPlay, "Auto");
    h.autoAttackOff = &face(w, autoBox, "Off", "AttackOn", aa, &AutoAttack::AttackOn, palette::kButton, "Manual");
    aa.attackOn = h.autoAttackOn;
    aa.attackOff = h.autoAttackOff;
    aa.RU = peers.relicUpgrades;

    GameStatsManager& gsm = w.create("GameStatsManager", &root).add<GameStatsManager>();
    m.GSM = &gsm;
    buildStatistics(w, hud, gsm, h);
    gsm.CM = &cm;
    gsm.KCM = m.KCM;
    gsm.SM = m.SM;
    gsm.sfx = m.sfx;
    gsm.SC = peers.SC;
    gsm.ACM = peers.achievements;
    gsm.RU = peers.relicUpgrades;

    // The cards stand on a bar of their own along the foot of the screen.
    const float barH = engine::kCanvasHeight - layout::kCardsBarTop;
    auto& cardsBar = scenes::ui::box(w, hud, "CardsBar", {360, layout::kCardsBarTop + barH / 2}, {720, barH}, kCardsBar);
    cardsBar.get<engine::Image>()->raycastTarget = false;
    MemberStats* cards[] = {
        &w.create("Card1", &hud).add<StatsManager>(), &w.create("Card2", &hud).add<StatsManager2>(),
        &w.create("Card3", &hud).add<StatsManager3>(), &w.create("Card4", &hud).add<StatsManager4>(),
        &w.create("Card5", &hud).add<StatsManager5>()};
    // Each card shows the member's damage and its weapon's gold and essence bonuses, a row each: the
    // icon that says what it is at the left (a blade, a coin, a crystal, as over the shop and the top
    // bar), the value at the right, with room for large text.
    for (size_t i = 0; i < 5; ++i) {
        MemberStats& card = *cards[i];
        const float x = layout::cardX(static_cast<int>(i) + 1);
        const Vec2 size = layout::kCardSize;
        card.gameObject().localPosition = Vec2{x, layout::kCardY} - hud.localPosition;
        auto& back = scenes::ui::box(w, card.gameObject(), "Card", {x, layout::kCardY}, size, kCard);
        back.get<engine::Image>()->raycastTarget = false;
        back.get<engine::Image>()->cornerRadius = 10.0f;
        auto row = [&](const char* name, const char* art, const char* value, float dy, Color color) {
            const float y = layout::kCardY + dy;
            auto& icon = scenes::ui::box(w, card.gameObject(), std::string(name) + "Icon", {x - size.x / 2 + 20, y},
                                         {26, 26}, palette::kWhite, art);
            icon.get<engine::Image>()->raycastTarget = false;
            auto& v = scenes::ui::label(w, card.gameObject(), name, value, {x + 18, y}, {size.x - 52, 30}, 25, color);
            v.align = engine::Align::Right;
            v.bold = true;
            return &v;
        };
        card.mobDmg = row("mobDmg", "icon:blade", "0", -layout::kCardRowPitch, palette::kWhite);
        card.goldIncrease = row("goldIncrease", "gold", "0%", 0, palette::kGold);
        card.essIncrease = row("essIncrease", "essence", "0%", layout::kCardRowPitch, palette::kEss);
        m.stats[i] = &card;
    }

    // How the game reads and feels: the accessibility switches, the screen's shake under a critical
    // blow and the ripples where the finger comes down (over the panels, under the screen's fade).
    m.access = &w.create("Accessibility", &root).add<AccessibilitySettings>();
    w.create("ScreenShake", &root).add<ScreenShake>();
    scenes::ui::canvas(w, "Ripples", 90, &root).add<TapRipples>();
    scenes::ui::buildSidewaysHint(w, root);
    scenes::ui::buildFirstRunGuide(w, root);

    // The manager wiring that needs no party.
    cm.killCount = m.KCM;
    cm.SM = m.SM;
    cm.SC = peers.SC;
    cm.LM = peers.LM;
    cm.relicUpgrades = peers.relicUpgrades;
    cm.seasonManager = peers.seasonal;
    cm.armorer = peers.armorer;
    m.KCM->relicUpgrades = peers.relicUpgrades;
    m.DM->AM = peers.armorer;
    m.DM->LM = peers.LM;
    return m;
}

void wire(Managers& m, const Party& p) {
    const ManagerPeers& peers = m.peers;
    for (size_t i = 0; i < 5; ++i) m.DM->party[i] = p.members[i];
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
    p.mob->RM = peers.RM;
    p.mob->seasonalManager = peers.seasonal;
    p.mob2->armorer = peers.armorer;
    MobAttack& attack = *p.mobAttack;
    attack.dmgManager = m.DM;
    attack.KCM = m.KCM;
    attack.sfx = m.sfx;
    attack.autoAttack = m.autoAttack;
    attack.SC = peers.SC;
    p.partyAttack->autoAttack = m.autoAttack;
}

} // namespace prefabs
