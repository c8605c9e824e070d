#include "combat/rescue_manager.h"

#include "economy/leader_manager.h"
#include "economy/run_state.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
constexpr size_t at(int n) {
    return static_cast<size_t>(n - 1);
}
} // namespace

void RescueManager::PrisonerSaved(int n) {
    if (n < 1 || n > kPrisoners) return;
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(RMAnim[at(n)], "Open");
    prisonerRescued[at(n)] = true;
    // The wizard's object too: it is shown again only in town.
    const engine::Ref<engine::GameObject>* vendor[] = {&blacksmithClosed, &alchemistClosed, &artificerClosed,
                                                       &wizardClosed};
    shared::setActive(*vendor[at(n)], false);
    SaveUnlockedVendorsData();
}

void RescueManager::RescueNoteClose(int n) {
    if (n < 1 || n > kPrisoners) return;
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(RMAnim[at(n)], "Close");
}

void RescueManager::SaveUnlockedVendorsData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void RescueManager::LoadUnlockedVendorsData() {
    if (savegame::load(*this)) showFlags();
}

void RescueManager::DebugVendorsUnlocked() {
    prisonerRescued.fill(true);
    SaveUnlockedVendorsData();
}

void RescueManager::DebugVendorsLocked() {
    prisonerRescued.fill(false);
    SaveUnlockedVendorsData();
}

void RescueManager::onStart() {
    shared::expectWired(*this, "RescueManager", {{"LM", bool(LM)}, {"sfx", bool(sfx)}, {"SC", bool(SC)}});
}

void RescueManager::onUpdate() {
    // While no flag moved, no object was switched anywhere and no scene was loaded since the last
    // look, showing the flags again would switch nothing.
    engine::World& w = world();
    if (shownWhen_.still(w) && shown_ == prisonerRescued) return;
    showFlags();
    shown_ = prisonerRescued;
    shownWhen_.note(w);
}

void RescueManager::showFlags() {
    const engine::Ref<engine::GameObject>* covers[] = {&blacksmithClosed, &alchemistClosed, &artificerClosed};
    for (int n = 1; n <= 3; ++n)
        if (rescued(n)) shared::setActive(*covers[at(n)], false);
    // The town is the scene shown, not the run's recorded scene, which keeps an interrupted run's
    // stage while it waits to be resumed.
    if (rescued(4) && world().activeSceneName() == RunState::kTownScene)
        shared::setActive(wizardClosed, true);
    for (int n = 1; n <= 3; ++n)
        if (!rescued(n)) shared::setActive(*covers[at(n)], true);
    if (!rescued(4)) shared::setActive(wizardClosed, false);
    if (!LM) return;
    const engine::Ref<engine::GameObject>* lines[] = {&LM->blacksmithReq, &LM->alchemyReq, &LM->artificerReq,
                                                      &LM->request};
    for (int n = 1; n <= kPrisoners; ++n)
        if (rescued(n)) shared::setActive(*lines[at(n)], false);
}

void RescueManager::describe(shared::Fields& f) const {
    f.family("prisoner", "Rescued", prisonerRescued);
}
