#include "scenes/town/town_panels.h"

#include <array>

#include "meta/button_test.h"
#include "runs/scene_change.h"
#include "town/rescue_manager.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

struct Stall {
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
    {"Blacksmith", "Weapons", "Blacksmith", "weapon:Sword:9", "ShopOpen", &buttonTest::ShopOpen,
     &RescueManager::blacksmithClosed, "Free the blacksmith on the road", Color::rgb(130, 80, 50)},
    {"Alchemist", "Essence", "Alchemist", "essence", "ChangeButton", &buttonTest::ChangeButton,
     &RescueManager::alchemistClosed, "Free the alchemist on the road", Color::rgb(50, 110, 130)},
    {"Artificer", "Relics", "Artificer", "relic", "RelicShopOpen", &buttonTest::RelicShopOpen,
     &RescueManager::artificerClosed, "Free the artificer on the road", Color::rgb(110, 60, 130)},
}};

constexpr float kStallY = 470;
constexpr engine::Vec2 kStallSize{210, 190};

} // namespace

void buildVendors(TownKit& kit) {
    engine::World& w = kit.w;
    // The stalls slide away with the town's row when a run starts.
    engine::GameObject& shops = kit.x.sc->anim[SceneChange::shops]->gameObject();
    auto& row = w.create("Vendors", &shops);
    for (size_t i = 0; i < kStalls.size(); ++i) {
        const Stall& s = kStalls[i];
        const engine::Vec2 at{130.0f + 230.0f * static_cast<float>(i), kStallY};
        auto& stall = ui::box(w, row, s.name, at, kStallSize, Color{0, 0, 0, 0});
        stall.get<engine::Image>()->raycastTarget = false;
        auto& open =
            ui::bind(w, stall, {"Open", at, kStallSize, s.color, ""}, s.handler, *kit.x.menus, s.open);
        auto& sign =
            ui::box(w, open.gameObject(), "Sign", at + engine::Vec2{0, -42}, {76, 76}, kWhite, s.art);
        sign.get<engine::Image>()->raycastTarget = false;
        ui::label(w, open.gameObject(), "Service", s.service, at + engine::Vec2{0, 26}, {200, 40}, 32,
                  kWhite);
        ui::label(w, open.gameObject(), "Vendor", s.vendor, at + engine::Vec2{0, 64}, {200, 30}, 24,
                  Color::rgb(240, 225, 200));
        // Until the vendor is freed, the cover lies over the stall and takes its taps.
        auto& cover = ui::box(w, stall, "Closed", at + engine::Vec2{0, 4}, kStallSize + engine::Vec2{4, 12},
                              Color::rgb(52, 40, 34));
        cover.get<engine::Image>()->cornerRadius = 12.0f;
        ui::label(w, cover, "Title", "Closed", at + engine::Vec2{0, -48}, {200, 40}, 32,
                  Color::rgb(230, 200, 150));
        ui::label(w, cover, "Text", s.freeText, at + engine::Vec2{0, 30}, {190, 100}, 24, kWhite);
        kit.x.rm->*s.cover = &cover;
    }
}

} // namespace scenes::town
