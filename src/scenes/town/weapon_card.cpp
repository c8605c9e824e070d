/*
 * Lays out and draws the weapon cards of a menu. A caller takes a centre from cardAt, passes it to
 * weaponCard and keeps the returned pointers to change the card later; the foot is left free for a
 * button or marker, captioned through actionCaption.
 */
#include "scenes/town/weapon_card.h"

#include "scenes/ui_kit.h"
#include "shared/party.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;

// Tiers count from 1 and fill rows from the left. Tier 5 gives i = 4, so column 1 and row 1: x
// 360, y top + 152. Tier 18 ends the sixth row at x 590, y top + 760.
Vec2 cardAt(int tier, float top) {
    const int i = tier - 1;
    return {130.0f + 230.0f * static_cast<float>(i % 3), top + 152.0f * static_cast<float>(i / 3)};
}

WeaponCard weaponCard(engine::World& w, engine::GameObject& parent, int family, int tier, Vec2 at,
                      const std::string& info) {
    const std::string name = shared::weaponName(shared::familyOfMember(family), tier);
    WeaponCard c;
    auto& card = ui::box(w, parent, name, at, kCardSize - Vec2{6, 6}, Color::rgb(58, 48, 76));
    card.get<engine::Image>()->raycastTarget = false;
    card.get<engine::Image>()->cornerRadius = 10.0f;
    c.card = &card;
    // The picture's key joins family and tier in the form "weapon:Sword:9", so both parts must
    // match the art's naming.
    auto& picture = ui::box(w, card, "Picture", at + Vec2{-80, -20}, {46, 90}, ui::palette::kWhite,
                            "weapon:" + std::string(shared::familyName(shared::familyOfMember(family))) +
                                ":" + std::to_string(tier));
    picture.get<engine::Image>()->raycastTarget = false;
    c.picture = &picture;
    std::string title =
        std::string(shared::familyName(shared::familyOfMember(family))) + " " + std::to_string(tier);
    auto& t = ui::label(w, card, "Name", title, at + Vec2{24, -52}, {160, 32}, 26, Color::rgb(240, 225, 200));
    t.bold = true;
    // Returned to the caller so the values can be rewritten without rebuilding the card.
    c.info = &ui::label(w, card, "Info", info, at + Vec2{24, -8}, {160, 56}, 23, ui::palette::kWhite);
    return c;
}

engine::Text& actionCaption(engine::World& w, engine::GameObject& parent, const std::string& text, Vec2 at,
                            Color color) {
    return ui::label(w, parent, "Label", text, at, kActionSize, 24, color);
}

} // namespace scenes::town
