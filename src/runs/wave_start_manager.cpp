/*
 * Keeps the portal's two pictures in step with one switch. Start and each flip end in showSwitch,
 * which shows portalOn or portalOff from portalToggle, so the flag must change before that call.
 * Opening and closing the menu leave the switch alone.
 */
#include "runs/wave_start_manager.h"

#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
void showSwitch(WaveStartManager& w) {
    shared::setActive(w.portalOn, w.portalToggle);
    shared::setActive(w.portalOff, !w.portalToggle);
}
} // namespace

void WaveStartManager::onStart() {
    shared::expectWired(*this, "WaveStartManager", {{"sfx", bool(sfx)}});
    showSwitch(*this);
}

void WaveStartManager::OnOff() {
    if (sfx) sfx->PortalSound();
    portalToggle = !portalToggle;
    showSwitch(*this);
}

void WaveStartManager::OpenPortalMenu() {
    if (sfx) sfx->WizardSound();
    shared::trigger(waveBGAnim, "Open");
}

void WaveStartManager::ClosePortalMenu() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(waveBGAnim, "Close");
}

void WaveStartManager::describe(shared::Fields& f) const {
    f.add("portalToggle", portalToggle);
}
