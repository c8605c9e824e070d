/*
 * Builds the card of one weapon and works out where it stands in a grid three cards wide. A caller
 * takes a centre from cardAt, passes it to weaponCard, and keeps the returned pointers to change
 * the parts later; actionCaption then words whatever the caller puts at the card's foot. Tiers
 * count from 1 in all of it.
 */
#include "scenes/town/weapon_card.h"

#include "scenes/ui_kit.h"
#include "shared/party.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;

// Tier 1 reads kNames[0] and tier 18 reads kNames[17]; a number outside 1 to 18 gives an empty
// string instead of reading past the table.
const char* tierName(int tier) {
    static constexpr const char* kNames[18] = {
        "Plain Iron", "Bronze",    "Hardened",  "Steel",   "Fine Steel", "Knight's",
        "Silver",     "Runed",     "Moonlit",   "Gilded",  "Royal",      "Sunforged",
        "Frostbite",  "Glacier",   "Stormcall", "Emberheart", "Dragonfire", "Legendary",
    };
    return tier >= 1 && tier <= 18 ? kNames[tier - 1] : "";
}

// Column is i % 3 and row is i / 3. Tier 5 gives i = 4, so column 1 and row 1: with `top` at 198
// the centre is (360, 372).
Vec2 cardAt(int tier, float top) {
    const int i = tier - 1;
    return {130.0f + 230.0f * static_cast<float>(i % 3), top + kCardSize.y * static_cast<float>(i / 3)};
}

WeaponCard weaponCard(engine::World& w, engine::GameObject& parent, int family, int tier, Vec2 at,
                      const std::string& info) {
    const std::string name = shared::weaponName(shared::familyOfMember(family), tier);
    WeaponCard c;
    // Four less than the grid's step each way, which leaves a gap of 4 between neighbouring cards.
    auto& card = ui::box(w, parent, name, at, kCardSize - Vec2{4, 4}, Color::rgb(58, 48, 76));
    card.get<engine::Image>()->raycastTarget = false;
    card.get<engine::Image>()->cornerRadius = 10.0f;
    c.card = &card;
    // First under the card, so everything on it is drawn over the edge's inner face.
    auto& mark = ui::box(w, card, "Mark", at, kCardSize - Vec2{4, 4}, Color::rgb(240, 196, 70));
    mark.get<engine::Image>()->raycastTarget = false;
    mark.get<engine::Image>()->cornerRadius = 10.0f;
    // Eight smaller than the gold box each way, so a rim 4 wide shows on every side. It is the
    // mark's child, so switching the mark off hides both.
    auto& inner = ui::box(w, mark, "Inner", at, kCardSize - Vec2{12, 12}, Color::rgb(84, 66, 52));
    inner.get<engine::Image>()->raycastTarget = false;
    inner.get<engine::Image>()->cornerRadius = 8.0f;
    mark.setActive(false);
    c.mark = &mark;
    // The name across the card's top, the picture under it at the left with the values beside it.
    auto& picture = ui::box(w, card, "Picture", at + Vec2{-86, 0}, {44, 90}, ui::palette::kWhite,
                            "weapon:" + std::string(shared::familyName(shared::familyOfMember(family))) +
                                ":" + std::to_string(tier));
    picture.get<engine::Image>()->raycastTarget = false;
    c.picture = &picture;
    const std::string title = tierName(tier);
    auto& t = ui::label(w, card, "Name", title, at + Vec2{0, -66}, {212, 30}, 25, Color::rgb(240, 225, 200));
    t.bold = true;
    // Room for three lines: the values wrap in large text.
    c.info = &ui::label(w, card, "Info", info, at + Vec2{24, 0}, {168, 96}, 23, ui::palette::kWhite);
    return c;
}

engine::Text& actionCaption(engine::World& w, engine::GameObject& parent, const std::string& text, Vec2 at,
                            Color color) {
    return ui::label(w, parent, "Label", text, at, kActionSize, 23, color);
}

} // namespace scenes::town
