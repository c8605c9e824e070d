// One weapon as the shop and the equipment show it: its picture, its name and its tier values (two
// lines, room for large text), with room at the foot for what can be done with it (buy, equip).
// Cards stand three to a row.
#pragma once

#include <string>

#include "engine/ui.h"
#include "engine/world.h"

class PartyMember;

namespace scenes::town {

// The cards fill the whole screen's column, three to a row and six rows down.
inline constexpr engine::Vec2 kCardSize{230, 174};

// The centre of tier k's card in a menu whose first row is at `top`: three to a row, six rows.
engine::Vec2 cardAt(int tier, float top);
// Where the card's action (a buy or equip button, a marker) stands.
inline engine::Vec2 actionAt(engine::Vec2 card) {
    return card + engine::Vec2{0, 64};
}
inline constexpr engine::Vec2 kActionSize{212, 38};

// What the blacksmith calls tier k of every family, from the plain iron of the first to the
// legendary eighteenth ("Plain Iron", "Legendary"); the shop's menu says which family it is.
const char* tierName(int tier);

struct WeaponCard {
    engine::GameObject* card = nullptr;
    // A gold edge round the card, hidden until something shows it (the shop's next weapon to buy).
    engine::GameObject* mark = nullptr;
    engine::GameObject* picture = nullptr;
    engine::Text* info = nullptr;
};

// The card of family f's tier k under `parent`, centred at `at`; `info` is the tier values' text as
// the scene first gives it.
WeaponCard weaponCard(engine::World& w, engine::GameObject& parent, int family, int tier, engine::Vec2 at,
                      const std::string& info);
// A caption on a button or marker, at the size every card uses.
engine::Text& actionCaption(engine::World& w, engine::GameObject& parent, const std::string& text,
                            engine::Vec2 at, engine::Color color);

} // namespace scenes::town
