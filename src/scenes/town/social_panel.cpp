/*
 * Builds the social menu and the three windows reached from it, and ties them all to one
 * RatingManager. Control runs both ways: the buttons call the manager's operations, while the
 * manager is handed the animators, menu entries, stars and Send button that belong to those
 * operations. Small helpers give the entries, the follow windows and the reward buttons a common
 * form, so a change to a helper shows in each place that uses it. The entrance hangs on the town's
 * "Shops" object, which has to exist by then.
 */
#include "scenes/town/town_panels.h"

#include <string>

#include "economy/currency_manager.h"
#include "meta/rating_manager.h"
#include "scenes/town/entrance_tile.h"
#include "scenes/town/meta_tuning.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

namespace {

// A button in the reward's own colour: gold, or the safe palette's collectable colour.
engine::Button& rewardButton(TownKit& kit, engine::GameObject& parent, ui::Place place, std::string handler,
                             RatingManager& rm, void (RatingManager::*op)()) {
    engine::Button& b = ui::bind(kit.w, parent, std::move(place), std::move(handler), rm, op);
    // The colouring needs both the state and the image to paint. The state is set once here, so
    // the button counts as collectable from the moment it is built.
    auto& colouring = b.gameObject().add<StateColouring>();
    colouring.state = StateColour::Collectable;
    colouring.image = b.gameObject().get<engine::Image>();
    return b;
}

// Adds a picture that lets taps through. Signs, relic icons and lit stars lie on top of buttons,
// and with raycastTarget left on they would catch the taps meant for the button below.
engine::GameObject& picture(engine::World& w, engine::GameObject& parent, const char* name, const char* art,
                            Vec2 at, Vec2 size) {
    auto& o = ui::box(w, parent, name, at, size, kWhite, art);
    o.get<engine::Image>()->raycastTarget = false;
    return o;
}

// One of the social menu's three entries: its sign, what it asks, and its reward.
engine::GameObject& entry(TownKit& kit, engine::GameObject& menu, const char* name, const char* art,
                          const char* caption, float y, const char* handler, RatingManager& rm,
                          void (RatingManager::*op)()) {
    engine::World& w = kit.w;
    // The button's own caption is empty because the parts below replace it. They use canvas
    // coordinates, not offsets from the button: the row spans x 100 to 620, the sign 120 to 180,
    // the label 200 to 480, the reward 500 to 570 and the relic 568 to 602. Moving the row
    // sideways means moving each of them.
    auto& b = ui::bind(w, menu, {name, {360, y}, {520, 96}, kButton, ""}, handler, rm, op);
    picture(w, b.gameObject(), "Sign", art, {150, y}, {60, 60});
    ui::label(w, b.gameObject(), "Label", caption, {340, y}, {280, 84}, 30, kWhite).align =
        engine::Align::Left;
    ui::label(w, b.gameObject(), "Reward", "+25", {535, y}, {70, 40}, 28, kTitle).bold = true;
    picture(w, b.gameObject(), "Relic", "relic", {585, y}, {34, 34});
    return b.gameObject();
}

// A follow window: the page's sign, what following brings, Follow and Close.
engine::Animator& followWindow(TownKit& kit, const char* name, const char* title, const char* art,
                               const char* text, const char* follow, void (RatingManager::*onFollow)(),
                               const char* close, void (RatingManager::*onClose)()) {
    engine::World& w = kit.w;
    RatingManager& rm = *kit.x.rating;
    auto& window = ui::panel(w, kit.canvas, name, {360, 640}, {620, 540}, title);
    // The window starts closed. Its animator is returned so that the caller can store it in the
    // manager's field for this page.
    engine::Animator& anim = panelOf(window, "open", "close", {0, 1300}, false);
    picture(w, window, "Sign", art, {360, 520}, {84, 84});
    ui::label(w, window, "Text", text, {360, 622}, {540, 96}, 28, kWhite);
    // The +25 is plain text, as it is in the entries, the menu's caption and the Send button, so a
    // changed reward needs each of those texts changed by hand.
    rewardButton(kit, window, {"Follow", {360, 730}, {300, 84}, kGold, "Follow  +25"}, follow, rm, onFollow);
    ui::bind(w, window, {"Close", {360, 840}, {200, 72}, kClose, "Close"}, close, rm, onClose);
    kit.stack.add(window);
    return anim;
}

} // namespace

void buildSocialMenu(TownKit& kit) {
    engine::World& w = kit.w;
    RatingManager& rm = *kit.x.rating;
    rm.sfx = kit.m.sfx;
    rm.CM = kit.m.CM;
    // The buttons carry only an operation, not an address, so the manager has to hold the three
    // pages itself.
    rm.ratingPage = meta::kRatingPage;
    rm.facebookPage = meta::kFacebookPage;
    rm.instagramPage = meta::kInstagramPage;

    // The entrance, with the town's own buttons; gone for good once all three rewards are taken.
    if (engine::GameObject* shops = kit.canvas.find("Shops")) {
        // When "Shops" is not found the entrance is skipped and the rest is still built, so
        // buildTownButtons, which creates that object, must run first.
        const layout::Slot place = layout::entrance(layout::Entrance::Social);
        auto& b = ui::bind(w, *shops, {"Social", place.pos, place.size, Color::rgb(60, 90, 150), ""}, "OpenSocialMenu",
                           rm, &RatingManager::OpenSocialMenu);
        entranceFace(w, b.gameObject(), place, "heart", "Social", "Rewards", Color::rgb(250, 225, 160));
        kit.m.CM->socialBtn = &b.gameObject();
    }

    auto& menu = ui::panel(w, kit.canvas, "SocialMenu", {360, 640}, {620, 700}, "Rate and follow");
    rm.socialMenu = &panelOf(menu, "open", "close", {0, 1300}, false);
    ui::label(w, menu, "Text", "Each gives 25 relics, once.", {360, 420}, {540, 50}, 28, kWhite);
    // The entries stand 120 apart and are 96 high, which leaves gaps of 24: this one ends at y 568
    // and the next starts at 592.
    rm.ratingMenuBtn = &entry(kit, menu, "Rate", "star", "Rate the game", 520, "OpenRatingMenu", rm,
                              &RatingManager::OpenRatingMenu);
    rm.facebookMenuBtn = &entry(kit, menu, "Facebook", "heart", "Follow on Facebook", 640, "OpenFacebookMenu",
                                rm, &RatingManager::OpenFacebookMenu);
    rm.instagramMenuBtn = &entry(kit, menu, "Instagram", "camera", "Follow on Instagram", 760,
                                 "OpenInstagramMenu", rm, &RatingManager::OpenInstagramMenu);
    ui::bind(w, menu, {"Close", {360, 900}, {200, 76}, kClose, "Close"}, "CloseSocialMenu", rm,
             &RatingManager::CloseSocialMenu);
    kit.stack.add(menu);

    // The rating window: five stars to choose from, then the send button.
    auto& rating = ui::panel(w, kit.canvas, "RatingMenu", {360, 640}, {620, 520}, "Rate the game");
    rm.ratingsMenu = &panelOf(rating, "open", "close", {0, 1300}, false);
    ui::label(w, rating, "Text", "How do you like Relic Road?", {360, 510}, {540, 50}, 30, kWhite);
    for (int k = 1; k <= RatingManager::kStars; ++k) {
        // The third star sits on the centre line: k = 1 gives x 152, k = 3 gives 360 and k = 5
        // gives 568. The 3 is tied to a row of five, so another kStars would need another middle.
        const Vec2 at{360.0f + 104.0f * static_cast<float>(k - 3), 600};
        // One operation serves the whole row; the bound k tells it which star was tapped.
        auto& star = ui::bind(w, rating, {"Star" + std::to_string(k), at, {100, 100}, kWhite, ""},
                              "Rating" + std::to_string(k), rm, &RatingManager::Rating, k);
        // The button itself shows the dim star, and the lit one lies hidden on top at the same
        // place and size. Lighting a star is then only a matter of activating "Lit", which the
        // manager finds at index k - 1.
        star.gameObject().get<engine::Image>()->art = "star:dim";
        auto& lit = picture(w, star.gameObject(), "Lit", "star", at, {100, 100});
        lit.setActive(false);
        rm.rating[static_cast<size_t>(k - 1)] = &lit;
    }
    auto& send = rewardButton(kit, rating, {"Send", {360, 712}, {300, 84}, kGold, "Rate  +25"},
                              "RatingBtnOpen", rm, &RatingManager::RatingBtnOpen);
    // No star has been chosen when the window is built, so Send starts inactive. The manager gets
    // the whole object, not just the button component, so that it can be switched on and off.
    send.gameObject().setActive(false);
    rm.ratingBtn = &send.gameObject();
    ui::bind(w, rating, {"Close", {360, 818}, {200, 72}, kClose, "Close"}, "CloseRatingMenu", rm,
             &RatingManager::CloseRatingMenu);
    kit.stack.add(rating);

    rm.facebookMenu =
        &followWindow(kit, "FacebookMenu", "Follow on Facebook", "heart",
                      "Follow Relic Road on Facebook for news of its events.", "FacebookFollow",
                      &RatingManager::FacebookFollow, "CloseFacebookMenu", &RatingManager::CloseFacebookMenu);
    rm.instagramMenu = &followWindow(kit, "InstagramMenu", "Follow on Instagram", "camera",
                                     "Follow Relic Road on Instagram for pictures from the road.",
                                     "InstagramFollow", &RatingManager::InstagramFollow, "CloseInstagramMenu",
                                     &RatingManager::CloseInstagramMenu);
}

} // namespace scenes::town
