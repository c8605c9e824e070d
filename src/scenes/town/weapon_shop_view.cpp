/*
 * On each update, while the shop or the equipment is shown, reads the wallet, the weapons owned
 * and the tiers worn, and sets texts, figures, buttons and markers to match. It keeps no copy of
 * the last state, so a purchase or a change of weapon needs no call to this class to appear.
 */
#include "scenes/town/weapon_shop_view.h"

#include "economy/currency_manager.h"
#include "scenes/town/buy_colouring.h"
#include "scenes/town/weapon_card.h"
#include "scenes/ui_kit.h"
#include "shared/arithmetic.h"
#include "town/buy_weapon_button.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"

namespace scenes::town {

namespace {
bool shownNow(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy() && o->displayAlpha() > 0.001f;
}
} // namespace

void WeaponShopView::onUpdate() {
    if (shownNow(shop) || shownNow(equipment)) refresh();
}

void WeaponShopView::refresh() {
    // WE is left out of this test on purpose of the line below: without it the worn tier is 0 and
    // each member shows the starting weapon.
    if (!CM || !WPM || !BWB) return;
    const double balance = CM->wallet().currentGold;
    for (auto& g : gold)
        shared::setText(g, "Gold  " + shared::abbreviatedAmount(balance).value_or(""));
    for (int f = 1; f <= shared::kPartySize; ++f) {
        const int worn = WE ? WE->equippedTier(f) : 0;
        const bool wears = worn > 0 && WPM->owns(f, worn);
        const auto i = static_cast<size_t>(f - 1);
        shared::setText(wearing[i], wears ? "Wearing " + std::string(tierName(worn)) + " " + std::string(shared::familyName(shared::familyOfMember(f)))
                                          : std::string("Starting weapon"));
        if (figure[i])
            figure[i]->art = "member" + std::to_string(f) + (wears ? ":tier" + std::to_string(worn) : "");
        // Ends as the highest tier owned, gaps or not: with tiers 1 and 3 owned it is 3, and the
        // search for `next` starts at 4. If the gold covers no higher tier, `next` stays 0, which
        // equals no tier, so every edge in the family is hidden.
        int best = 0;
        for (int k = 1; k <= shared::kWeaponTiers; ++k)
            if (WPM->owns(f, k)) best = k;
        int next = 0;
        for (int k = best + 1; k <= shared::kWeaponTiers && !next; ++k)
            if (BWB->Cost[static_cast<size_t>(k - 1)] <= balance) next = k;
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            shared::setActive(cell(nextMark, f, k), k == next);
            const bool owned = WPM->owns(f, k);
            const bool equipped = owned && worn == k;
            if (engine::GameObject* buy = cell(BWB->weaponBtn, f, k).get())
                showAffordable(buy->get<engine::Image>(), BWB->Cost[static_cast<size_t>(k - 1)] <= balance);
            // The shop's equip button need not ask whether the weapon is owned, because it sits
            // inside the Owned box; the equipment's button below asks for both.
            shared::setActive(cell(shopEquip, f, k), !equipped);
            shared::setActive(cell(equip, f, k), owned && !equipped);
            shared::setActive(cell(equippedMark, f, k), equipped);
            shared::setActive(cell(toBuy, f, k), !owned);
        }
    }
}

} // namespace scenes::town
