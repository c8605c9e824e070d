#include "scenes/town/town_panels.h"

#include <array>

#include "combat/rescue_manager.h"
#include "scenes/screen_layout.h"
#include "shared/party.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

struct Note {
    const char* title;
    const char* text;
    const char* art;
};

// What each freed vendor says, and what it opens in town.
const std::array<Note, 4> kNotes = {{
    {"The blacksmith is free!",
     "\"My forge is yours. Come to my stall in town: gold buys a weapon for every member.\"",
     "weapon:Sword:9"},
    {"The alchemist is free!",
     "\"My shop in town will open to you: there essence will turn into your party's strength.\"", "essence"},
    {"The artificer is free!",
     "\"I will tend the ancient relic device in town: relics will wake its powers.\"", "relic"},
    {"The wizard is free!",
     "\"Find me by the town's gate. My portal takes you straight to the stage before your best.\"", "wizard"},
}};

// Long enough to see whose note it is; from then on a tap anywhere closes it.
constexpr float kNoteReadSeconds = 1.5f;

} // namespace

// A note opens over the road's upper half, its button above where the enemies stand, so the taps of
// a fight do not wave it away unread; once it has been shown a moment, a tap anywhere beside it
// closes it too, so a player who taps on does not find the fight frozen behind it.
void buildRescueNotes(TownKit& kit) {
    engine::World& w = kit.w;
    RescueManager& rm = *kit.x.rm;
    for (int n = 1; n <= RescueManager::kPrisoners; ++n) {
        const Note& note = kNotes[static_cast<size_t>(n - 1)];
        auto& panel = ui::box(w, kit.canvas, shared::numberedName("RescueNote", n), {360, 410}, {600, 440},
                              Color::rgb(70, 54, 38, 0.97f));
        panel.get<engine::Image>()->cornerRadius = 18.0f;
        rm.RMAnim[static_cast<size_t>(n - 1)] = &panelOf(panel, "Open", "Close", {0, -900}, false);
        kit.stack.add(panel);
        kit.stack.closeOnBackdrop(panel, kNoteReadSeconds, [&rm, n] { rm.RescueNoteClose(n); });
        ui::label(w, panel, "Title", note.title, {360, 225}, {540, 56}, 40, Color::rgb(245, 215, 140));
        auto& sign = ui::box(w, panel, "Sign", {360, 310}, {80, 100}, kWhite, note.art);
        sign.get<engine::Image>()->raycastTarget = false;
        ui::label(w, panel, "Text", note.text, {360, 432}, {520, 130}, 28, kWhite);
        const engine::Vec2 onward{360, layout::kFightTop - 30 - 40};
        ui::bind(w, panel, {"Close", onward, {240, 72}, kPlay, "Onward"},
                 n == 1 ? std::string("RescueNoteClose") : shared::numberedName("RescueNoteClose", n), rm,
                 &RescueManager::RescueNoteClose, n);
    }
}

} // namespace scenes::town
