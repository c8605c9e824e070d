/*
 * Builds a trigger name from the family's name and fires it on that family's animator, with a
 * different click for opening and closing.
 */
#include "town/shop_button_manager.h"

#include "settings/mix_levels.h"
#include "shared/scene_refs.h"

namespace {
std::string family(int f) {
    return std::string(shared::familyName(shared::familyOfMember(f)));
}
} // namespace

std::string ShopButtonManager::menuName(int f) {
    return family(f) + "Menu";
}
std::string ShopButtonManager::backName(int f) {
    return f == 1 ? std::string("Back") : shared::numberedName("Back", f);
}
std::string ShopButtonManager::openTrigger(int f) {
    return family(f) + "Open";
}
std::string ShopButtonManager::closeTrigger(int f) {
    return family(f) + "Close";
}

// The range check must come before f - 1 indexes anim; a number outside the party does nothing,
// not even the click.
void ShopButtonManager::FamilyMenu(int f) {
    if (f < 1 || f > shared::kPartySize) return;
    shared::trigger(anim[static_cast<size_t>(f - 1)], openTrigger(f));
    if (sfx) sfx->Button2ClickSound();
}

void ShopButtonManager::Back(int f) {
    if (f < 1 || f > shared::kPartySize) return;
    shared::trigger(anim[static_cast<size_t>(f - 1)], closeTrigger(f));
    if (sfx) sfx->ButtonClickSound();
}
