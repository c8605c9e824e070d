#include "scenes/first_run_guide.h"

#include <algorithm>
#include <cmath>

#include "combat/dread_bar.h"
#include "combat/enemy.h"
#include "combat/mob.h"
#include "combat/next_scene.h"
#include "combat/prisoners.h"
#include "combat/spawn_enemies.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/world.h"
#include "scenes/panel_stack.h"
#include "scenes/ui_kit.h"
#include "settings/accessibility_settings.h"

namespace scenes::ui {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kDreadLineSeconds = 7.0f;

void show(engine::Ref<engine::GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// A world point on the screen, or nothing when it is off it.
bool onScreen(const engine::World& w, Vec2 worldPos, Vec2& at) {
    at = w.camera().worldToCanvas(worldPos);
    const Vec2 s = w.screen().size;
    return at.x > 0 && at.y > 0 && at.x < s.x && at.y < s.y;
}

// Places a hint that follows something in the world, in the screen's own pixels.
void follow(engine::GameObject& hint, Vec2 screenPoint) {
    hint.localPosition = screenPoint - hint.parent()->localPosition;
}

// A line of text on a dark pill that lets taps through.
engine::GameObject& pill(engine::World& w, engine::GameObject& parent, const char* name, const char* text, Vec2 at,
                         Vec2 size, float fontSize, Color colour) {
    auto& back = box(w, parent, name, at, size, Color::rgb(16, 10, 28, 0.88f));
    back.get<engine::Image>()->raycastTarget = false;
    back.get<engine::Image>()->cornerRadius = size.y / 2;
    auto& t = label(w, back, "Text", text, at, size - Vec2{24, 8}, fontSize, colour);
    t.bold = true;
    back.setActive(false);
    return back;
}

} // namespace

void FirstRunGuide::onStart() { seen_ = world().settings().getInt(kSettingKey, 0); }

void FirstRunGuide::done(Hint h) {
    if (seen(h)) return;
    seen_ |= h;
    world().settings().setInt(kSettingKey, seen_);
    world().settings().flush();
}

engine::GameObject* FirstRunGuide::goblin() {
    // The road's one goblin lives in its pool from the road's start on, out or not: once found it is
    // kept, and until then it is looked for again only after objects were made or destroyed.
    if (goblin_) return goblin_.get();
    const uint64_t at = world().changes().takingPart;
    if (goblinAt_ != at) {
        goblin_ = world().findAnyWithTag("BonusGoblin");
        goblinAt_ = at;
    }
    return goblin_.get();
}

void FirstRunGuide::onUpdate() {
    engine::World& w = world();
    // Once every hint has been shown through, the guide only stays out of the way.
    constexpr int32_t kAll = Play | Strike | Prisoner | Goblin | Dread | Cards | Exit;
    if ((seen_ & kAll) == kAll) {
        if (putAway_.still(w)) return;
        for (auto* o : {&hand, &strike, &help, &glint, &dread, &cards, &exitLine, &exitArrow}) show(*o, false);
        putAway_.note(w);
        return;
    }
    const bool inTown = w.activeSceneName() == std::string_view{"InTown"};
    Mob* mob = w.findObjectOfType<Mob>();
    SpawnEnemies* road = w.findObjectOfType<SpawnEnemies>();
    const bool onTheRoad = !inTown && mob && road;
    const PanelStack* stack = w.findObjectOfType<PanelStack>();
    const bool quiet = stack && stack->top(); // a panel is open: the hints wait under it
    const bool still = AccessibilitySettings::look(w).reducedMotion;
    const float t = static_cast<float>(w.time());

    if (onTheRoad) {
        done(Play);
        wasOnTheRoad_ = true;
    } else if (inTown && wasOnTheRoad_) {
        done(Cards); // the first trip down the road is over
    }

    show(hand, !seen(Play) && inTown && !quiet);
    if (hand && hand->activeSelf() && !hand->children().empty())
        hand->children().front()->localPosition.y = still ? 0.0f : 10.0f * std::sin(t * 5.0f);

    const bool fighting = onTheRoad && mob->enemyFound && !road->inGauntlet();
    show(strike, !seen(Strike) && fighting && !quiet);
    if (strike && strike->activeSelf()) {
        if (w.input().pointerDown() && !w.pointerOverInterface(w.input().pointerPosition())) ++strikes_;
        if (auto* g = strike->get<engine::CanvasGroup>()) g->alpha = still ? 1.0f : 0.75f + 0.25f * std::sin(t * 6.0f);
        if (strikes_ >= kStrikesShown) {
            done(Strike);
            show(strike, false);
        }
    }

    // Over the first captive on screen that waits to be freed.
    bool helpShown = false;
    if (!seen(Prisoner) && onTheRoad && help)
        for (RoadPrisoner* p : w.findObjectsOfType<RoadPrisoner>()) {
            Vec2 at;
            if (p->saved || !p->prisoner || !p->prisoner->activeInHierarchy() ||
                !onScreen(w, p->prisoner->position() + Vec2{0.0f, 1.55f}, at))
                continue;
            follow(*help, at);
            helpShown = true;
            break;
        }
    if (help && help->activeSelf() && !helpShown) done(Prisoner); // freed, or left behind
    show(help, helpShown && !quiet);

    // Over the goblin while it runs across the screen (the active one of the pool, by its tag).
    bool glintShown = false;
    if (!seen(Goblin) && onTheRoad && glint)
        if (engine::GameObject* g = goblin(); g && g->activeInHierarchy()) {
            Vec2 at;
            if (onScreen(w, g->position() + Vec2{0.25f, 0.45f}, at)) {
                follow(*glint, at);
                // Its words beside it, towards the middle of the screen, clear of the party above.
                if (glint->children().size() > 1)
                    glint->children()[1]->localPosition = {at.x < w.screen().size.x / 2 ? 190.0f : -190.0f, 0.0f};
                if (!glint->children().empty())
                    if (auto* grp = glint->children().front()->get<engine::CanvasGroup>())
                        grp->alpha = still ? 1.0f : 0.5f + 0.5f * std::fabs(std::sin(t * 4.0f));
                glintShown = true;
            }
        }
    if (glint && glint->activeSelf() && !glintShown) done(Goblin);
    show(glint, glintShown && !quiet);

    if (!seen(Dread) && onTheRoad && dreadAt_ < 0)
        if (const DreadBar* bar = w.findObjectOfType<DreadBar>(); bar && bar->fill() > 1.0f / 3.0f) dreadAt_ = w.time();
    if (dreadAt_ >= 0 && w.time() - dreadAt_ > kDreadLineSeconds) done(Dread);
    show(dread, dreadAt_ >= 0 && !seen(Dread) && onTheRoad && !quiet);

    show(cards, !seen(Cards) && onTheRoad && !quiet);

    // Along the road from the party's front to the exit ahead (or to the screen's edge while it is
    // still far), until the first exit has been walked through.
    bool lineShown = false;
    if (!seen(Exit) && onTheRoad && exitLine && exitArrow && !road->inGauntlet()) {
        if (const StageManager* sm = w.findObjectOfType<StageManager>(); sm && sm->stageNum >= 2) done(Exit);
        const NextScene* exit = w.findObjectOfType<NextScene>();
        if (!seen(Exit) && exit && exit->gameObject().activeInHierarchy()) {
            const Vec2 from = w.camera().worldToCanvas(mob->gameObject().position());
            const Vec2 to = w.camera().worldToCanvas(exit->gameObject().position());
            const float x0 = from.x + 50, x1 = std::min(to.x, w.screen().size.x - 50);
            if (x1 > x0 + 40) {
                follow(*exitLine, {(x0 + x1) / 2, from.y + 14});
                exitLine->size = {x1 - x0, 5};
                follow(*exitArrow, {x1, from.y + 14});
                lineShown = true;
            }
        }
    }
    show(exitLine, lineShown && !quiet);
    show(exitArrow, lineShown && !quiet);
}

void KillsToBoss::onUpdate() {
    engine::World& w = world();
    const SpawnEnemies* road = w.findObjectOfType<SpawnEnemies>();
    const bool shown = road && KCM && !road->inGauntlet() && w.activeSceneName() != std::string_view{"InTown"};
    if (!label) return;
    if (label->gameObject().activeSelf() != shown) label->gameObject().setActive(shown);
    if (!shown) return;
    // The boss comes once the stage's twentieth enemy is down: the kills still to go are those not
    // yet sent, and the one on its way if it still stands.
    int32_t standing = 0;
    w.eachObjectOfType<Enemy>([&](const Enemy* e) {
        if (e->gameObject().tag == std::string_view{"Enemy"} && e->gameObject().activeInHierarchy() && !e->isDead) ++standing;
    });
    const int32_t toGo = SpawnEnemies::kEnemiesPerBoss - road->bossTriggerAmount + standing;
    const int32_t boss = KCM->killCount + (toGo > 0 ? toGo : 0);
    if (boss == shown_ && shownOn_.sameTarget(label)) return;
    label->text = "/ " + std::to_string(boss);
    shown_ = boss;
    shownOn_ = label;
}

FirstRunGuide& buildFirstRunGuide(engine::World& w, engine::GameObject& parent) {
    auto& c = canvas(w, "Guide", 12, &parent);
    auto& guide = c.add<FirstRunGuide>();

    // The hand over Play, and what it asks.
    auto& hand = w.create("PlayHint", &c);
    hand.localPosition = Vec2{360, 980} - c.localPosition;
    hand.pin = engine::Pin::Bottom;
    auto& finger = w.create("Finger", &hand);
    auto& point = label(w, finger, "Hand", "\u261F", {360, 1000}, {90, 90}, 80, palette::kWhite);
    point.outline = 3.0f;
    pill(w, hand, "Ask", "Tap Play to set out", {360, 920}, {380, 56}, 28, palette::kTitle).setActive(true);
    hand.setActive(false);
    guide.hand = &hand;

    auto& strike = w.create("StrikeHint", &c);
    strike.localPosition = Vec2{360, 640} - c.localPosition;
    strike.pin = engine::Pin::Middle;
    strike.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& word = label(w, strike, "Text", "Tap to strike!", {360, 640}, {640, 90}, 60, palette::kGold);
    word.bold = true;
    word.outline = 4.0f;
    strike.setActive(false);
    guide.strike = &strike;

    // A speech bubble over the captive.
    auto& help = w.create("HelpHint", &c);
    help.pin = engine::Pin::Free;
    auto& bubble = box(w, help, "Bubble", {0, 0}, {150, 64}, palette::kWhite);
    bubble.localPosition = {0, 0};
    bubble.get<engine::Image>()->raycastTarget = false;
    bubble.get<engine::Image>()->cornerRadius = 28.0f;
    auto& cry = label(w, bubble, "Text", "Help!", {0, 0}, {140, 56}, 36, Color::rgb(150, 30, 40));
    cry.gameObject().localPosition = {0, 0};
    cry.bold = true;
    help.setActive(false);
    guide.help = &help;

    // A twinkle over the goblin, and what it is worth.
    auto& glint = w.create("GoblinHint", &c);
    glint.pin = engine::Pin::Free;
    auto& star = w.create("Star", &glint);
    star.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& sparkle = label(w, star, "Glint", "\u2726", {0, 0}, {70, 70}, 64, Color::rgb(255, 236, 140));
    sparkle.gameObject().localPosition = {0, 0};
    sparkle.outline = 2.0f;
    auto& tapIt = label(w, glint, "Text", "Tap the goblin!", {0, 0}, {300, 44}, 28, palette::kTitle);
    tapIt.gameObject().localPosition = {190, 0};
    tapIt.bold = true;
    tapIt.outline = 3.0f;
    glint.setActive(false);
    guide.glint = &glint;

    guide.dread = &pill(w, c, "DreadHint", "The dread bar fills while you fight: full, it sends the party home.",
                        {360, 318}, {660, 96}, 26, palette::kTitle);
    auto& line = box(w, c, "ExitLine", {0, 0}, {10, 5}, Color::rgb(255, 226, 120, 0.7f));
    line.pin = engine::Pin::Free;
    line.get<engine::Image>()->raycastTarget = false;
    line.get<engine::Image>()->cornerRadius = 2.5f;
    line.setActive(false);
    guide.exitLine = &line;
    auto& arrow = w.create("ExitArrow", &c);
    arrow.pin = engine::Pin::Free;
    auto& toExit = label(w, arrow, "Text", "Exit \u25B6", {0, 0}, {120, 40}, 26, Color::rgb(255, 226, 120));
    toExit.gameObject().localPosition = {-40, -24};
    toExit.bold = true;
    toExit.outline = 3.0f;
    arrow.setActive(false);
    guide.exitArrow = &arrow;
    guide.cards = &pill(w, c, "CardsHint", "Each card: its damage, its gold bonus, its essence bonus",
                        {360, 1122}, {700, 50}, 24, palette::kTitle);
    return guide;
}

} // namespace scenes::ui
