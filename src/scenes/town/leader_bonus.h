// Who the members are to the player, and what each gives a run as its leader, in the player's words and with its numbers for the
// outfits that member owns: the leader's information page shows them, and an outfit bought shows the
// number it raised.
#pragma once

#include <string>
#include <vector>

namespace scenes::town {

struct LeaderBonus {
    std::string title;                // "More relics"
    std::vector<std::string> numbers; // "Relics of a run ×1.2", one line each
    std::string figure;               // the number the outfits raise: "×1.2"
};

// "Swordsman" … "Axeman": member N by the weapon it fights with.
const char* memberTitle(int member);
// A purchase's change in member N's damage: "Swordsman 3 → 6".
std::string damageChange(int member, float before, float after);

// Member 1 to 5 as leader, owning outfits 1 to 3 as given.
LeaderBonus leaderBonus(int member, bool outfit1, bool outfit2, bool outfit3);

} // namespace scenes::town
