#include "scenes/town/entrance_tile.h"

#include "scenes/ui_kit.h"

namespace scenes::town {

EntranceFace entranceFace(engine::World& w, engine::GameObject& button, const layout::Slot& slot, const std::string& icon,
                          const std::string& caption, const std::string& line, engine::Color lineColour) {
    EntranceFace f;
    const float left = slot.left();
    auto& picture = ui::box(w, button, "Icon", {left + 30, slot.pos.y}, {46, 46}, ui::palette::kWhite, icon);
    picture.get<engine::Image>()->raycastTarget = false;
    f.icon = &picture;
    // The words take the rest of the tile, right of the icon, clear of the tile's edge even in large
    // text ("Trophies" and "Gauntlet" are the widest names).
    const float textL = left + 58, textR = slot.right() - 10;
    const float textX = (textL + textR) / 2, textW = textR - textL;
    f.caption = &ui::label(w, button, "Caption", caption, {textX, slot.pos.y - 17}, {textW, 36}, 25);
    f.caption->bold = true;
    f.lineSlot = {{textX, slot.pos.y + 21}, {textW, 30}};
    f.line = &ui::label(w, button, "Line", line, f.lineSlot.pos, f.lineSlot.size, 22, lineColour);
    return f;
}

} // namespace scenes::town
