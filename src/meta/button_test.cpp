#include "meta/button_test.h"

#include "economy/currency_manager.h"
#include "meta/mix_levels.h"
#include "runs/scene_change.h"
#include "shared/scene_refs.h"
#include "town/leader_manager.h"

bool buttonTest::startsTheRun() {
    if (!SC) return false;
    if (LM && LM->anyLeader()) {
        SC->PlayGame();
        return true;
    }
    if (SC->WTLPlay) {
        SC->PlayWinterTerrorland();
        return true;
    }
    return false;
}

// The upgrade panel's prices and damages are written here first, once the essence upgrades are built.
void buttonTest::ChangeButton() {
    if (startsTheRun()) return;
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
    if (startsTheRun()) return;
    if (sfx) sfx->BlacksmithSound();
    shared::trigger(shopBGSlide, "open");
}

void buttonTest::ShopClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(shopBGSlide, "close");
}

void buttonTest::RelicShopOpen() {
    if (startsTheRun()) return;
    if (sfx) sfx->ArtificerSound();
    if (CM) CM->RelicTextUpdate();
    shared::trigger(relicBGSlide, "relicOpen");
}

void buttonTest::RelicShopClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(relicBGSlide, "relicClose");
}

void buttonTest::DBugOpen() {
    shared::trigger(DBugBGSlide, "DBugOpen");
}
void buttonTest::DBugClose() {
    shared::trigger(DBugBGSlide, "DBugClose");
}
