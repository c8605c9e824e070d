/*
 * Makes two placeholder panels, each with a title, a sign, a line of text and a Close button, and
 * gives their animators to the button service that opens and closes them. Both start closed, are
 * drawn from the same helper and go on the panel stack. The code here fires no trigger itself; it
 * only supplies the trigger names and the animators.
 */
#include "scenes/town/town_panels.h"

#include "meta/button_test.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

// A freed vendor's panel before its wares are in: who keeps it and what it will sell.
engine::GameObject& comingPanel(TownKit& kit, const char* name, const char* title, const char* text,
                                const char* art, const char* closeHandler, void (buttonTest::*close)()) {
    engine::World& w = kit.w;
    // The box covers y 360 to 920, and the fixed heights below, from 430 to 850, are meant for
    // that span; moving the panel means moving them too.
    auto& panel = ui::box(w, kit.canvas, name, {360, 640}, {600, 560}, kPanel);
    panel.get<engine::Image>()->cornerRadius = 16.0f;
    ui::label(w, panel, "Title", title, {360, 430}, {540, 56}, 40, kWhite);
    auto& sign = ui::box(w, panel, "Sign", {360, 540}, {110, 110}, kWhite, art);
    sign.get<engine::Image>()->raycastTarget = false;
    ui::label(w, panel, "Text", text, {360, 690}, {520, 150}, 28, Color::rgb(220, 210, 230));
    // The handler's name and the member pointer travel separately, so each caller must pass a pair
    // that stands for the same operation.
    ui::bind(w, panel, {"Close", {360, 850}, {220, 80}, kButton, "Close"}, closeHandler, *kit.x.panels,
             close);
    return panel;
}

} // namespace

void buildVendorPanels(TownKit& kit) {
    auto& upgrades = comingPanel(kit, "Upgrades", "The Alchemist",
                                 "Soon essence buys each member's strength here, upgrade by upgrade.",
                                 "essence", "CloseButton", &buttonTest::CloseButton);
    // An offset of 1000 takes the closed panel's top edge from 360 to 1360.
    kit.x.panels->upgradeBGSlide = &panelOf(upgrades, "upgrade", "close", {0, 1000}, false);
    kit.stack.add(upgrades);
    auto& relics =
        comingPanel(kit, "RelicShop", "The Artificer",
                    "Soon relics wake the ancient relic device here: six upgrades for the whole party.",
                    "relic", "RelicShopClose", &buttonTest::RelicShopClose);
    kit.x.panels->relicBGSlide = &panelOf(relics, "relicOpen", "relicClose", {0, 1000}, false);
    kit.stack.add(relics);
}

} // namespace scenes::town
