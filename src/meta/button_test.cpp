/*
 * Turns button presses into a sound and a named trigger on the panel's animator. The upgrade panel
 * and the two shops first ask diverted, which may start a run and end the press there; closing and
 * the information pages never ask. No open or closed state is kept here, so a repeated press fires
 * its trigger again.
 */
#include "meta/button_test.h"

#include "economy/currency_manager.h"
#include "settings/mix_levels.h"
#include "shared/scene_refs.h"
#include "town/mob_upgrade_button.h"
#include "town/run_gate.h"

namespace {
// Both tables share one index, the upgrade number, so they must be reordered together.
constexpr const char* kRelicPageNames[buttonTest::kRelicPages] = {"Fortune", "Slaying", "Stamina",
                                                                  "Bravery", "Frailty", "Precision"};
constexpr const char* kRelicTriggers[buttonTest::kRelicPages] = {"fortune", "slaying", "stamina",
                                                                 "bravery", "frailty", "precision"};
} // namespace

std::string buttonTest::relicInfoName(size_t upgrade, bool open) {
    return std::string(kRelicPageNames[upgrade]) + (open ? "RelicOpen" : "RelicClose");
}

// relicInfoTrigger(3, false) gives "braveryClose". Neither name builder checks its index, so
// callers must keep it below kRelicPages.
std::string buttonTest::relicInfoTrigger(size_t upgrade, bool open) {
    return std::string(kRelicTriggers[upgrade]) + (open ? "Open" : "Close");
}

bool buttonTest::diverted() {
    return divertToRun(world(), LM.get(), SC.get());
}

void buttonTest::ChangeButton() {
    // Comes before the diversion check, so the labels are rewritten even when the press starts a
    // run.
    if (MUB) MUB->RefreshPanelLabels();
    // The test also acts: it may start the run, so it is asked once a press, ahead of sound and
    // slide.
    if (diverted()) return;
    if (sfx) sfx->EssSFXSound();
    shared::trigger(upgradeBGSlide, "upgrade");
}

void buttonTest::CloseButton() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(upgradeBGSlide, "close");
}

void buttonTest::WeaponBGOpen() {
    if (sfx) sfx->WeaponEqMenuSound();
    shared::trigger(weaponBGSlide, "Open");
}

void buttonTest::WeaponBGClose() {
    if (sfx) sfx->WeaponEqMenuSound();
    shared::trigger(weaponBGSlide, "close");
}

void buttonTest::ShopOpen() {
    if (diverted()) return;
    if (sfx) sfx->BlacksmithSound();
    shared::trigger(shopBGSlide, "open");
}

void buttonTest::ShopClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(shopBGSlide, "close");
}

void buttonTest::RelicShopOpen() {
    if (diverted()) return;
    if (sfx) sfx->ArtificerSound();
    // The relic texts are brought up to date before the panel slides in.
    if (CM) CM->RelicTextUpdate();
    shared::trigger(relicBGSlide, "relicOpen");
}

void buttonTest::RelicShopClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(relicBGSlide, "relicClose");
}

void buttonTest::RelicInfoOpen(size_t u) {
    if (u >= kRelicPages) return;
    if (sfx) sfx->Button2ClickSound();
    shared::trigger(relicInfoSlide[u], relicInfoTrigger(u, true));
}

void buttonTest::RelicInfoClose(size_t u) {
    if (u >= kRelicPages) return;
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(relicInfoSlide[u], relicInfoTrigger(u, false));
}

void buttonTest::DBugOpen() {
    shared::trigger(DBugBGSlide, "DBugOpen");
}
void buttonTest::DBugClose() {
    shared::trigger(DBugBGSlide, "DBugClose");
}
