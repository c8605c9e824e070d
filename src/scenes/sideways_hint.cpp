/*
 * Veils the strips beside the portrait column while the screen is sideways. The builder makes both
 * veils hidden and hands them to the behaviour, whose update then switches, places and sizes them
 * from the screen's current measures.
 */
#include "scenes/sideways_hint.h"

#include <algorithm>

#include "engine/world.h"
#include "scenes/ui_kit.h"

namespace scenes::ui {

void SidewaysHint::onUpdate() {
    const engine::Screen& s = world().screen();
    const bool on = s.sideways();
    for (size_t i = 0; i < 2; ++i) {
        if (!veils[i]) continue;
        if (veils[i]->activeSelf() != on) veils[i]->setActive(on);
        if (!on) continue;
        // Placed on the screen itself: each side from its edge to the column's.
        const float side = (s.size.x - s.bandWidth) / 2;
        // On a screen 1600 wide with a band of 720, each side is 440, so the centres lie at x =
        // 220 and x = 1380.
        const float x = i == 0 ? side / 2 : s.size.x - side / 2;
        // The canvas object's own position is taken off, since this position is relative to it.
        veils[i]->localPosition = engine::Vec2{x, s.size.y / 2} - gameObject().localPosition;
        veils[i]->size = {side, s.size.y};
        // Below 200 the words are hidden but the veil stays.
        const bool room = side >= 200;
        lines[i]->setActive(room);
        lines[i]->size = {std::min(side - 60, 520.0f), 200};
    }
}

SidewaysHint& buildSidewaysHint(engine::World& w, engine::GameObject& parent) {
    auto& c = canvas(w, "SidewaysHint", 95, &parent);
    auto& hint = c.add<SidewaysHint>();
    for (size_t i = 0; i < 2; ++i) {
        auto& veil = box(w, c, i == 0 ? "Left" : "Right", {0, 0}, {0, 0}, engine::Color::rgb(10, 8, 16, 0.78f));
        veil.pin = engine::Pin::Free;
        veil.setActive(false);
        auto& line = label(w, veil, "Hint", SidewaysHint::kText, {0, 0}, {300, 200}, 40, palette::kTitle);
        line.bold = true;
        line.gameObject().localPosition = {0, 0};
        hint.veils[i] = &veil;
        hint.lines[i] = &line.gameObject();
    }
    return hint;
}

} // namespace scenes::ui
