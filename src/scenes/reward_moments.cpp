#include "scenes/reward_moments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/mob.h"
#include "economy/reward_cues.h"
#include "engine/dotnet_format.h"
#include "engine/world.h"
#include "scenes/panel_stack.h"
#include "scenes/prefabs/road_prefabs.h"
#include "scenes/ui_kit.h"
#include "settings/accessibility_settings.h"
#include "settings/haptics.h"
#include "shared/arithmetic.h"

namespace scenes::ui {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Currency kCurrencies[] = {Currency::Gold, Currency::Essence, Currency::Relic};
constexpr size_t kTokens = 6;  // in the air at once, for each currency
constexpr size_t kPerGain = 3; // a gain sends this many, one after another
constexpr double kStagger = 0.07;

size_t at(Currency c) { return static_cast<size_t>(c); }

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// Fast at first, gently at the end: a counter slows as it reaches its balance.
double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

Vec2 centreOf(const engine::GameObject& o) {
    const engine::Rect r = engine::canvasRect(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The figure a counter shows while it ticks, written as its label writes the balance: shortened, or
// in full after a grant.
std::string figure(const engine::Text& rule, double shown, double balance) {
    const std::optional<std::string> shortened = shared::abbreviatedAmount(balance);
    if (shortened && rule.text == *shortened)
        return shared::abbreviatedAmount(std::floor(shown)).value_or(rule.text);
    return engine::dotnet::toString(std::floor(shown));
}

double purse(const Wallet& w) { return w.currentGold + w.currentEssence + w.currentRelic; }

} // namespace

void RewardMoments::onCreated() { world().claim(*this); }

bool RewardMoments::settled() const {
    return std::all_of(ticks_.begin(), ticks_.end(),
                       [](const Tick& t) { return t.flights.empty() && t.startAt < 0; });
}

void RewardMoments::place(engine::GameObject& o, Vec2 screenAt) const {
    o.localPosition = layer ? screenAt - layer->localPosition : screenAt;
}

// Where a gain comes from: a chest that opened, a trophy collected, the button just touched, the
// fight in front of the party on the road, or the middle of the screen.
Vec2 RewardMoments::origin(Currency c) const {
    const engine::World& w = world();
    if (c == Currency::Gold && chestAt_ == w.time()) return chestFrom_;
    if (c == Currency::Relic && fanfareAt_ == w.time()) return fanfareFrom_;
    // A button that pays (the gauntlet's Collect, a goal's reward) sends it from under the finger.
    if (w.input().pointerDown() && w.pointerOverInterface(w.input().pointerPosition())) return w.input().pointerPosition();
    if (const Mob* mob = w.the<Mob>(); mob && mob->gameObject().activeInHierarchy() && w.activeSceneName() != "InTown")
        return w.camera().worldToCanvas(mob->gameObject().position()) + Vec2{110, -90};
    return w.screen().size * 0.5f;
}

void RewardMoments::fly(Currency c, double now) {
    Counter& k = counters[at(c)];
    Tick& t = ticks_[at(c)];
    if (k.tokens.empty() || !k.icon) return;
    const Vec2 from = origin(c), to = centreOf(*k.icon);
    for (size_t n = 0; n < kPerGain; ++n) {
        // A token still in the air is taken over by the newest flight.
        const size_t token = t.nextToken++ % k.tokens.size();
        std::erase_if(t.flights, [&](const Flight& f) { return f.token == token; });
        const Vec2 spread{static_cast<float>(n) * 26.0f - 26.0f, static_cast<float>(n % 2) * 18.0f};
        t.flights.push_back({now + kStagger * static_cast<double>(n), from + spread, to, token});
    }
}

void RewardMoments::follow(Currency c, double balance, double now, bool still) {
    Tick& t = ticks_[at(c)];
    if (t.settled && balance == t.seen && t.settledIn == world().sceneLoads()) return;
    Counter& k = counters[at(c)];
    if (!t.known) {
        t.known = true;
        t.seen = t.shown = balance;
        if (k.rule) t.ruleColour = k.rule->color;
    }
    if (balance > t.seen) {
        t.seen = balance;
        if (still) {
            t.from = t.shown;
            t.startAt = now;
            t.pulseAt = now;
        } else {
            fly(c, now);
        }
    } else if (balance < t.seen) {
        // A purchase spends at once: the counter shows it, and what was still in the air is put away.
        t.seen = t.shown = balance;
        t.flights.clear();
        t.startAt = -1;
    }
    // The flights: each lands on the icon; the first to land starts the tick (and every landing pulses).
    // Each token is switched only when it starts or ends a flight (a switch makes the world list its
    // objects again).
    std::array<bool, kTokens> inFlight{};
    for (auto f = t.flights.begin(); f != t.flights.end();) {
        const double p = (now - f->startAt) / kFlight;
        if (p >= 1) {
            if (t.startAt < 0) {
                t.from = t.shown;
                t.startAt = now;
            }
            t.pulseAt = now;
            f = t.flights.erase(f);
            continue;
        }
        if (p >= 0 && f->token < k.tokens.size() && k.tokens[f->token]) {
            engine::GameObject& token = *k.tokens[f->token];
            // An arc: out to the side first, then up into the counter, quicker as it goes.
            const float s = static_cast<float>(p * p);
            const Vec2 bend = (f->from + f->to) * 0.5f + Vec2{-140, 60};
            const Vec2 a = f->from + (bend - f->from) * s, b = bend + (f->to - bend) * s;
            place(token, a + (b - a) * s);
            token.localScale = Vec2{1, 1} * static_cast<float>(1.25 - 0.45 * p);
            inFlight[f->token] = true;
        }
        ++f;
    }
    for (size_t n = 0; n < k.tokens.size() && n < kTokens; ++n)
        if (k.tokens[n]) k.tokens[n]->setActive(inFlight[n]);
    if (t.startAt >= 0) {
        const double p = clamp01((now - t.startAt) / kTick);
        t.shown = t.from + (t.seen - t.from) * easeOut(p);
        if (p >= 1) {
            t.shown = t.seen;
            if (t.flights.empty()) t.startAt = -1;
        }
    }
    // The ticking figure over the label while the counter is behind its balance.
    const bool behind = t.shown != t.seen;
    if (k.rule && k.ticking) {
        k.ticking->gameObject().setActive(behind);
        k.rule->color = behind ? t.ruleColour.withAlpha(0) : t.ruleColour;
        if (behind && std::floor(t.shown) != t.written) {
            t.written = std::floor(t.shown);
            k.ticking->text = figure(*k.rule, t.shown, t.seen);
        }
        if (!behind) t.written = -1;
    }
    // The pulse: the pill and its icon swell and settle, and the figure glows.
    const double q = t.pulseAt >= 0 ? (now - t.pulseAt) / kPulse : 1;
    const float swell = q < 1 ? static_cast<float>(std::sin(q * std::numbers::pi)) : 0.0f;
    if (q >= 1) t.pulseAt = -1;
    if (k.icon) k.icon->localScale = Vec2{1, 1} * (1 + 0.35f * swell);
    if (k.pill) k.pill->localScale = Vec2{1, 1} * (1 + 0.08f * swell);
    if (k.ticking) k.ticking->color = swell > 0 ? Color::rgb(255, 240, 170) : t.ruleColour;
    t.settled = t.flights.empty() && t.startAt < 0 && t.pulseAt < 0 && !behind;
    t.settledIn = world().sceneLoads();
}

namespace {
// How far a moment shown on `o` since `since` has come through its `length` (1 once it is over, and
// `o` put away); its group fades over the last `1 / fade` of it.
double through(engine::GameObject& o, double since, double length, double now, double fade) {
    const double p = since >= 0 ? (now - since) / length : 1;
    o.setActive(p < 1);
    if (auto* g = o.get<engine::CanvasGroup>()) g->alpha = static_cast<float>(clamp01((1 - p) * fade));
    return p;
}
// A spring from `from` up to `peak` in the first `rise` of a moment, settling to 1 over the next `settle`.
float spring(double p, double from, double peak, double rise, double settle) {
    if (p < rise) return static_cast<float>(from + (peak - from) * p / rise);
    return static_cast<float>(peak - (peak - 1) * clamp01((p - rise) / settle));
}
} // namespace

void RewardMoments::showChest(double now, bool still) {
    if (!chest) return;
    // It springs up large, rises a little and fades in its last third.
    const double p = through(*chest, chestAt_, kChest, now, 3);
    if (p >= 1) return;
    place(*chest, chestFrom_ + Vec2{0, still ? -70.0f : -70.0f - 90.0f * static_cast<float>(p)});
    if (chestAmount) chestAmount->gameObject().localScale = Vec2{1, 1} * (still ? 1.0f : spring(p, 0.6, 1.15, 0.12, 0.1));
}

void RewardMoments::showChange(double now) {
    if (!change) return;
    const double p = through(*change, changeAt_, kChange, now, 4);
    if (p < 1) change->localScale = Vec2{1, 1} * spring(p, 0.85, 1.0, 0.06, 0.01);
}

void RewardMoments::showFanfare(double now, bool still) {
    if (!fanfare) return;
    // The star springs out of the button, holds and fades.
    const double p = through(*fanfare, fanfareAt_, kFanfare, now, 3);
    if (p < 1 && fanfareStar)
        fanfareStar->gameObject().localScale = Vec2{1, 1} * (still ? 1.0f : spring(p, 0.4, 1.3, 0.15, 0.15));
}

void RewardMoments::onStart() {
    engine::World& w = world();
    wallet_ = &walletOf(w);
    cues_ = &rewardCuesOf(w);
    changes_ = &w.state<AccessibilitySettings::Changes>();
}

bool RewardMoments::resting(double now) const {
    if (cues_->chest) return false;
    for (Currency c : kCurrencies) {
        const Tick& t = ticks_[at(c)];
        if (!t.known || t.seen != wallet_->balance(c) || !t.flights.empty() || t.startAt >= 0 || t.pulseAt >= 0)
            return false;
    }
    auto over = [now](double since, double length) { return since < 0 || now - since >= length + 0.1; };
    return over(chestAt_, kChest) && over(changeAt_, kChange) && over(fanfareAt_, kFanfare);
}

void RewardMoments::onFrameEnd() {
    engine::World& w = world();
    const double now = w.time();
    // Most frames nothing is paid and nothing is on show: they cost a few comparisons.
    if (resting(now)) return;
    if (changes_->count != seenChanges_) {
        seenChanges_ = changes_->count;
        still_ = AccessibilitySettings::look(w).reducedMotion;
    }
    const bool still = still_;
    if (RewardCues& cues = *cues_; cues.chest) {
        chestAt_ = now;
        chestFrom_ = w.camera().worldToCanvas(cues.chest->at);
        if (chestAmount)
            chestAmount->text = "+" + engine::dotnet::formatCustom(cues.chest->gold, "#0");
        if (chestBurst && !still) chestBurst->play();
        cues.chest.reset();
    }
    for (Currency c : kCurrencies) follow(c, wallet_->balance(c), now, still);
    showChest(now, still);
    showChange(now);
    showFanfare(now, still);
}

void RewardMoments::purchased(const std::string& what, const std::string& note) {
    changeAt_ = world().time();
    if (changeText) {
        changeText->text = what;
        // Alone it stands in the middle of its box; with a note, above it.
        changeText->gameObject().localPosition.y = note.empty() ? 0.0f : -18.0f;
    }
    if (changeNote) {
        changeNote->text = note;
        changeNote->gameObject().setActive(!note.empty());
    }
    buzz(world(), Buzz::Purchase);
}

void RewardMoments::trophy(Vec2 at) {
    fanfareAt_ = world().time();
    fanfareFrom_ = at;
    if (!fanfare) return;
    place(*fanfare, at);
    if (fanfareBurst && !AccessibilitySettings::look(world()).reducedMotion) fanfareBurst->play();
}

RewardMoments& buildRewardMoments(engine::World& w, prefabs::Managers& m) {
    // Over every open panel (a purchase is made in one), under the taps' ripples and the fade.
    auto& layer = canvas(w, "Rewards", PanelStack::kRaisedOrder + 30, m.root);
    auto& moments = layer.add<RewardMoments>();
    moments.layer = &layer;
    const prefabs::Hud& h = m.hud;
    struct Shown {
        engine::Text* rule;
        const char* name;
        const char* art;
    };
    const Shown shown[] = {{h.gold, "Gold", "gold"}, {h.essence, "Essence", "essence"}, {h.relic, "Relics", "relic"}};
    for (Currency c : kCurrencies) {
        const Shown& s = shown[at(c)];
        RewardMoments::Counter& k = moments.counters[at(c)];
        if (!s.rule) continue;
        k.rule = s.rule;
        // The ticking figure lies on its label, in its place and letters.
        engine::GameObject& label = s.rule->gameObject();
        auto& tick = w.create("Ticking", &label);
        tick.size = label.size;
        auto& t = tick.add<engine::Text>("", s.rule->fontSize);
        t.align = s.rule->align;
        t.bold = s.rule->bold;
        t.outline = s.rule->outline;
        t.color = s.rule->color;
        tick.setActive(false);
        k.ticking = &t;
        if (engine::GameObject* hud = h.canvas) {
            k.icon = hud->find(std::string(s.name) + "Icon");
            k.pill = hud->find(std::string(s.name) + "Pill");
        }
        for (size_t n = 0; n < kTokens; ++n) {
            auto& token = box(w, layer, std::string(s.name) + "Token", {0, 0}, {40, 40}, palette::kWhite, s.art);
            token.pin = engine::Pin::Free;
            token.get<engine::Image>()->raycastTarget = false;
            token.setActive(false);
            k.tokens.push_back(&token);
        }
    }

    // The boss chest's gold, large over the opened chest, in a burst of coins.
    auto& chest = w.create("ChestMoment", &layer);
    chest.pin = engine::Pin::Free;
    chest.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& amount = label(w, chest, "Amount", "", {0, 0}, {360, 90}, 68, palette::kGold);
    amount.gameObject().localPosition = {0, 0};
    amount.bold = true;
    amount.outline = 6.0f;
    moments.chestAmount = &amount;
    auto& burst = w.create("Burst", &chest);
    burst.size = {10, 10};
    auto& fx = burst.add<engine::ParticleEffect>();
    fx.kind = "burst";
    fx.color = palette::kGold;
    fx.count = 28;
    fx.duration = 0.8f;
    moments.chestBurst = &fx;
    chest.setActive(false);
    moments.chest = &chest;

    // A purchase's change, low on the screen: over the rows of the panel it was bought in, not on them.
    auto& change = box(w, layer, "PurchaseChange", {360, 1030}, {640, 120}, Color::rgb(20, 14, 34, 0.92f));
    // Kept to the panels' middle on a tall phone, clear of their Close buttons.
    change.pin = engine::Pin::Middle;
    change.get<engine::Image>()->raycastTarget = false;
    change.get<engine::Image>()->cornerRadius = 24;
    change.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& what = label(w, change, "Text", "", {360, 1030}, {600, 64}, 46, palette::kTitle);
    what.bold = true;
    what.outline = 4.0f;
    moments.changeText = &what;
    moments.changeNote = &label(w, change, "Note", "", {360, 1064}, {600, 36}, 26, Color::rgb(215, 205, 230));
    change.setActive(false);
    moments.change = &change;

    // A trophy's burst of stars over its Collect button.
    auto& fanfare = w.create("TrophyFanfare", &layer);
    fanfare.pin = engine::Pin::Free;
    fanfare.size = {10, 10};
    fanfare.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& burstOfStars = w.create("Burst", &fanfare);
    burstOfStars.size = {10, 10};
    auto& stars = burstOfStars.add<engine::ParticleEffect>();
    stars.kind = "burst";
    stars.color = Color::rgb(255, 190, 40);
    stars.count = 48;
    stars.duration = 1.0f;
    moments.fanfareBurst = &stars;
    auto& star = label(w, fanfare, "Star", "\u2605", {0, 0}, {120, 120}, 96, palette::kGold);
    star.gameObject().localPosition = {0, 0};
    star.outline = 5.0f;
    moments.fanfareStar = &star;
    fanfare.setActive(false);
    moments.fanfare = &fanfare;
    return moments;
}

void showsChange(engine::Button& buy, std::function<std::function<Change()>()> measure) {
    engine::World* w = &buy.gameObject().world();
    auto pressed = std::move(buy.onClick);
    buy.onClick = [w, pressed, measure] {
        const double before = purse(walletOf(*w));
        std::function<Change()> after = measure ? measure() : nullptr;
        if (pressed) pressed();
        if (!(purse(walletOf(*w)) < before) || !after) return;
        if (RewardMoments* moments = w->the<RewardMoments>()) {
            const Change c = after();
            moments->purchased(c.what, c.note);
        }
    };
}

void collectsTrophy(engine::Button& collect) {
    engine::World* w = &collect.gameObject().world();
    engine::Ref<engine::GameObject> button(&collect.gameObject());
    auto pressed = std::move(collect.onClick);
    collect.onClick = [w, pressed, button] {
        const double before = walletOf(*w).currentRelic;
        const Vec2 at = button ? centreOf(*button) : w->screen().size * 0.5f;
        if (pressed) pressed();
        if (walletOf(*w).currentRelic > before)
            if (RewardMoments* moments = w->the<RewardMoments>()) moments->trophy(at);
    };
}

} // namespace scenes::ui
