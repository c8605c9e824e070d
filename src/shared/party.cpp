/*
 * Joins prefixes, numbers and suffixes into lookup names; weaponName rejects a bad tier before
 * building anything.
 */
#include "shared/party.h"

namespace shared {

std::string numberedName(std::string_view prefix, int n, std::string_view suffix) {
    std::string out(prefix);
    out += std::to_string(n);
    out += suffix;
    return out;
}

std::string weaponName(WeaponFamily family, int tier) {
    return numberedName(familyName(family), checkedTier(tier));
}

} // namespace shared
