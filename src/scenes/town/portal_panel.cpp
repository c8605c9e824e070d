/*
 * Builds the portal's panel and hands its moving parts to WaveStartManager: the panel's motion and
 * the two faces of the switch. Presses go back to the same manager, so this code keeps no state of
 * its own.
 */
#include "scenes/town/town_panels.h"

#include "runs/wave_start_manager.h"

namespace scenes::town {

using namespace ui::palette;

void buildPortalPanel(TownKit& kit) {
    engine::World& w = kit.w;
    WaveStartManager& wsm = *kit.x.wsm;
    auto& portal = ui::panel(w, kit.canvas, "PortalMenu", {360, 640}, {560, 400}, "The portal");
    wsm.waveBGAnim = &panelOf(portal, "Open", "Close", {0, 1000}, false);
    ui::label(w, portal, "Caption", "Start near your best stage", {360, 560}, {520, 44}, 30, kWhite);
    // Two faces of one switch; each shows while the portal is in its state.
    auto& on = ui::bind(w, portal, {"On", {360, 640}, {220, 90}, kPlay, "Portal on"}, "OnOff", wsm,
                        &WaveStartManager::OnOff);
    // Both faces lie on the same spot and call the same OnOff, so a press flips the switch
    // whichever face is showing.
    auto& off = ui::bind(w, portal, {"Off", {360, 640}, {220, 90}, kButton, "Portal off"}, "OnOff", wsm,
                         &WaveStartManager::OnOff);
    wsm.portalOn = &on.gameObject();
    wsm.portalOff = &off.gameObject();
    ui::bind(w, portal, {"Close", {360, 770}, {200, 80}, kClose, "Close"}, "ClosePortalMenu", wsm,
             &WaveStartManager::ClosePortalMenu);
    kit.stack.add(portal);
}

} // namespace scenes::town
