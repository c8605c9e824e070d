/*
 * Sets out the town's three vendor stalls from one table, in a row under the object that carries
 * the scene flow's `shops` animator. A stall is a clear box holding two layers at the same place:
 * a coloured button with its sign and labels, and over it the closed cover. A tap on the button
 * goes to the kit's buttonTest, while the cover is handed to the RescueManager. The kit's scene
 * flow, menus and rescue manager must be set before the call, as they are used at once.
 */
#include "scenes/town/town_panels.h"

#include <array>

#include "combat/rescue_manager.h"
#include "meta/button_test.h"
#include "runs/scene_change.h"
#include "scenes/screen_layout.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

// One row of the table. The two member pointers let a single loop serve all the stalls: `open`
// picks the buttonTest method a tap runs, and `cover` picks the RescueManager field that receives
// the closed cover.
struct Stall {
    layout::Entrance slot;
    const char* name;    // the object's name
    const char* service; // what the stall sells
    const char* vendor;  // who keeps it
    const char* art;     // its sign
    const char* handler; // the game operation that opens it
    void (buttonTest::*open)();
    engine::Ref<engine::GameObject> RescueManager::*cover;
    const char* freeText; // on the closed cover
    Color color;
};

const std::array<Stall, 3> kStalls = {{
    {layout::Entrance::Blacksmith, "Blacksmith", "Weapons", "Blacksmith", "weapon:Sword:9", "ShopOpen", &buttonTest::ShopOpen,
     &RescueManager::blacksmithClosed, "Free the blacksmith on the road", Color::rgb(130, 80, 50)},
    {layout::Entrance::Alchemist, "Alchemist", "Essence", "Alchemist", "essence", "ChangeButton", &buttonTest::ChangeButton,
     &RescueManager::alchemistClosed, "Free the alchemist on the road", Color::rgb(50, 110, 130)},
    {layout::Entrance::Artificer, "Artificer", "Relics", "Artificer", "relic", "RelicShopOpen", &buttonTest::RelicShopOpen,
     &RescueManager::artificerClosed, "Free the artificer on the road", Color::rgb(110, 60, 130)},
}};

} // namespace

void buildVendors(TownKit& kit) {
    engine::World& w = kit.w;
    // The stalls slide away with the town's row when a run starts.
    engine::GameObject& shops = kit.x.sc->anim[SceneChange::shops]->gameObject();
    auto& row = w.create("Vendors", &shops);
    for (const Stall& s : kStalls) {
        const layout::Slot place = layout::entrance(s.slot);
        const engine::Vec2 at = place.pos, size = place.size;
        auto& stall = ui::box(w, row, s.name, at, size, Color{0, 0, 0, 0});
        // The stall's own box is clear and only groups its parts, so it is kept out of the way of
        // taps.
        stall.get<engine::Image>()->raycastTarget = false;
        auto& open = ui::bind(w, stall, {"Open", at, size, s.color, ""}, s.handler, *kit.x.menus, s.open);
        auto& sign = ui::box(w, open.gameObject(), "Sign", at + engine::Vec2{0, -36}, {78, 78}, kWhite, s.art);
        sign.get<engine::Image>()->raycastTarget = false;
        auto& service = ui::label(w, open.gameObject(), "Service", s.service, at + engine::Vec2{0, 30}, {200, 40}, 30, kWhite);
        service.bold = true;
        ui::label(w, open.gameObject(), "Vendor", s.vendor, at + engine::Vec2{0, 64}, {200, 30}, 23,
                  Color::rgb(240, 225, 200));
        // Until the vendor is freed, the cover lies over the stall and takes its taps.
        auto& cover = ui::box(w, stall, "Closed", at, size, Color::rgb(52, 40, 34));
        cover.get<engine::Image>()->cornerRadius = 12.0f;
        ui::label(w, cover, "Title", "Closed", at + engine::Vec2{0, -50}, {200, 40}, 30, Color::rgb(230, 200, 150)).bold =
            true;
        ui::label(w, cover, "Text", s.freeText, at + engine::Vec2{0, 22}, {190, 100}, 23, kWhite);
        // Writes the field the table names, blacksmithClosed for the first stall. The cover is
        // left active here, so a stall starts closed.
        kit.x.rm->*s.cover = &cover;
    }
}

} // namespace scenes::town
