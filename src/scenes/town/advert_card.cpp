/*
 * Covers the screen with one of four pictures while the advertising service reports an advert, and
 * counts down to the reward. The view asks the service on every update and shows or hides the card
 * to match, so it keeps no advert state of its own beyond which picture comes next. Closing also
 * goes through the service, and the card follows at a later update.
 */
#include "scenes/town/town_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "shared/scene_refs.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

namespace {

// The game's own adverts: each shows one of its sights, in turn.
struct Advert {
    const char* art;
    Vec2 artSize;
    const char* line;
};
// The picture and line are chosen by the turn, not by the advert the service reports. The first
// entry also fills the card when it is built.
constexpr std::array<Advert, 4> kAdverts = {{
    {"boss:5", {300, 300}, "A dragon waits at the end of the road."},
    {"crest", {260, 260}, "Five fighters. One road. Every relic."},
    {"weapon:Sword:18", {240, 300}, "Eighteen weapons for every fighter."},
    {"chest", {280, 220}, "Every boss leaves a chest of gold."},
}};

// The card over the whole screen while the advertising service plays an advert: the sight, a line
// filling over the advert's length, the seconds until the reward, and Close, which ends it early
// (and without the reward).
class AdvertCard : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Image> picture, progress;
    engine::Ref<engine::Text> line, countdown;

    // The card is not hidden here: onUpdate does that once the service reports no advert.
    void CloseAdvert() { world().ads().close(); }

    void onStart() override { onUpdate(); }
    void onUpdate() override {
        const std::optional<engine::AdShowing> ad = world().ads().showing();
        const bool shown = ad.has_value();
        // Only a change between shown and hidden gets in here, so the picture is picked once per
        // advert and stays for its whole length.
        if (card && card->activeSelf() != shown) {
            card->setActive(shown);
            if (shown) {
                // The counter is read before it is raised, and the remainder wraps it: turns 0 to
                // 3 take the four entries in order and turn 4 starts again at the first.
                const Advert& a = kAdverts[adverts_++ % kAdverts.size()];
                if (picture) {
                    picture->art = a.art;
                    picture->gameObject().size = a.artSize;
                }
                shared::setText(line, a.line);
            }
        }
        if (!ad) return;
        // Keeps the division below valid when an advert reports a length of 0.
        const float length = std::max(ad->length, 0.001f);
        shared::setFill(progress, std::clamp(ad->elapsed / length, 0.0f, 1.0f));
        // Rounded up, so the last second still counts: at 14.2 of 15 seconds 0.8 is left and reads
        // 1. "Reward!" appears only when the full length has passed, and an overrun is held at 0.
        const int left = std::max(0, static_cast<int>(std::ceil(length - ad->elapsed)));
        std::string text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward!";
        if (countdown && countdown->text != text) countdown->text = std::move(text);
    }

  private:
    size_t adverts_ = 0;
};

} // namespace

void buildAdvertCard(TownKit& kit) {
    engine::World& w = kit.w;
    // Over everything, the screen's fade included: an advert fills the screen and takes every tap.
    auto& canvas = ui::canvas(w, "Advert", 110, kit.m.root);
    // The view sits on the canvas, not on the card it switches, so hiding the card leaves the
    // view's own object active to show it again.
    AdvertCard& view = canvas.add<AdvertCard>();
    auto& card = ui::box(w, canvas, "AdvertCard", {360, 640}, {720, 1280}, Color::rgb(16, 12, 28));
    view.card = &card;
    auto& head = ui::label(w, card, "Kind", "Advert", {120, 70}, {200, 40}, 26, Color::rgb(200, 190, 220));
    head.align = engine::Align::Left;
    auto& title = ui::label(w, card, "Title", "Relic Road", {360, 300}, {640, 100}, 72, kGold);
    title.bold = true;
    title.outline = 3;
    auto& picture = ui::box(w, card, "Sight", {360, 600}, {300, 300}, kWhite, kAdverts[0].art);
    picture.get<engine::Image>()->raycastTarget = false;
    view.picture = picture.get<engine::Image>();
    view.line = &ui::label(w, card, "Line", kAdverts[0].line, {360, 850}, {600, 100}, 36, kWhite);
    auto& track = ui::box(w, card, "Track", {360, 1010}, {560, 16}, Color::rgb(70, 60, 90));
    track.get<engine::Image>()->raycastTarget = false;
    track.get<engine::Image>()->cornerRadius = 8;
    auto& fill = ui::box(w, card, "Progress", {360, 1010}, {560, 16}, kGold);
    fill.get<engine::Image>()->raycastTarget = false;
    fill.get<engine::Image>()->cornerRadius = 8;
    fill.get<engine::Image>()->fillAmount = 0;
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    view.progress = fill.get<engine::Image>();
    view.countdown = &ui::label(w, card, "Countdown", "", {360, 1060}, {400, 44}, 30, kTitle);
    ui::bind(w, card, {"Close", {600, 70}, {180, 70}, kClose, "Close"}, "CloseAdvert", view,
             &AdvertCard::CloseAdvert);
    ui::label(w, card, "CloseNote", "Close early and the reward is lost.", {360, 1140}, {600, 40}, 26,
              Color::rgb(200, 190, 220));
    // Hidden from the start, which agrees with the view's first look at the service when no advert
    // is playing.
    card.setActive(false);
}

} // namespace scenes::town
