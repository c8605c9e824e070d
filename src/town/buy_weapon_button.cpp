/*
 * Runs the weapon shop's purchases and writes its labels. The labels are filled once at start,
 * from each member's tier values and the shared price list. A purchase later turns gold into an
 * ownership flag held by the weapon purchase manager, which then rescores and saves. The two debug
 * actions bypass the wallet and set the whole grid at once.
 */
#include "town/buy_weapon_button.h"

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "engine/dotnet_format.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/weapon_purchase_manager.h"

std::string BuyWeaponButton::prefix(int family) {
    static const char* const kPrefixes[] = {"sw", "sp", "ha", "ma", "ax"};
    return kPrefixes[shared::checkedMember(family) - 1];
}

std::string BuyWeaponButton::handlerName(int family, int tier) {
    return "Buy" + shared::weaponName(shared::familyOfMember(family), tier);
}

std::string BuyWeaponButton::infoText(int tier, int32_t damage, float gold, float essence) {
    std::string s = "DMG +" + std::to_string(damage);
    // Tiers repeat in threes: 7 leaves remainder 1 and shows damage alone, 8 leaves 2 and adds
    // gold, 9 leaves 0 and adds essence.
    if (tier % 3 == 2) s += "\nGold +" + engine::dotnet::toString(gold) + "%";
    if (tier % 3 == 0) s += "\nEss +" + engine::dotnet::toString(essence) + "%";
    return s;
}

std::optional<std::string> BuyWeaponButton::priceText(int tier, double cost) {
    // The negated comparison refuses NaN as well as large prices.
    if (!(cost < 1000000.0)) return std::nullopt;
    // Only the first tier has a lower limit: 999 gives nothing there, while 500 in tier 2 gives
    // "0.5K GOLD".
    if (tier == 1 && !(cost > 999.0)) return std::nullopt;
    return engine::dotnet::toString(cost / 1000.0) + "K GOLD";
}

void BuyWeaponButton::BuyWeapon(int family, int tier) {
    if (!isWeapon(family, tier) || !currencyManager) return;
    const double cost = Cost[static_cast<size_t>(tier - 1)];
    // A balance equal to the price is enough; too little is ignored without a sound.
    const bool bought = currencyManager->wallet().trySpend(Currency::Gold, cost, [&] {
        if (sfx) sfx->WeaponPurchaseSound();
        if (wpm) cell(wpm->owned, family, tier) = true;
        showOwned(family, tier);
        if (wpm) {
            // Score and save come last, so both run with the new flag already set.
            wpm->AddWeaponScore();
            wpm->SaveWeaponData();
        }
    });
    if (bought) currencyManager->BalancesTextUpdate();
}

void BuyWeaponButton::DebugWeaponPurchaseLocked() {
    for (int f = 1; f <= shared::kPartySize; ++f)
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            shared::setActive(cell(weaponBtn, f, k), true);
            if (wpm) cell(wpm->owned, f, k) = false;
        }
    // One save after the loops stores the final state instead of writing the file for each weapon.
    if (wpm) wpm->SaveWeaponData();
}

void BuyWeaponButton::DebugWeaponPurchaseUnlocked() {
    for (int f = 1; f <= shared::kPartySize; ++f)
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            shared::setActive(cell(weaponBtn, f, k), false);
            if (wpm) cell(wpm->owned, f, k) = true;
        }
    if (wpm) wpm->SaveWeaponData();
}

void BuyWeaponButton::onStart() {
    shared::expectWired(*this, "BuyWeaponButton",
                        {{"currencyManager", bool(currencyManager)}, {"wpm", bool(wpm)}, {"sfx", bool(sfx)}});
    for (int f = 1; f <= shared::kPartySize; ++f) {
        const PartyMember* m = members[static_cast<size_t>(f - 1)].get();
        // A missing member leaves its family's labels as they are; the other families are still
        // written.
        if (!m) continue;
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            const auto i = static_cast<size_t>(k - 1);
            shared::setText(cell(text, f, k), infoText(k, m->wpDmg[i], m->wpGold[i], m->wpEss[i]));
        }
    }
    // The price text is worked out once per tier and copied to the five families; without a text,
    // none of those five labels is touched.
    for (int k = 1; k <= shared::kWeaponTiers; ++k)
        if (auto price = priceText(k, Cost[static_cast<size_t>(k - 1)]))
            for (int f = 1; f <= shared::kPartySize; ++f)
                shared::setText(cell(purText, f, k), *price);
}

void BuyWeaponButton::describe(shared::Fields& f) const {
    f.family("Cost", "", Cost);
}
