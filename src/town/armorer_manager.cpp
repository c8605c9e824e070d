#include "town/armorer_manager.h"

#include "shared/fields.h"
#include "shared/scene_refs.h"

int ArmorerManager::ownedCount(int member) const {
    int n = 0;
    for (bool b : ownedOutfits[member - 1]) n += b ? 1 : 0;
    return n;
}

void ArmorerManager::ArmorerIconOpen() { shared::trigger(armorerIcon, "Open"); }
void ArmorerManager::ArmorerIconClose() { shared::trigger(armorerIcon, "Close"); }

void ArmorerManager::describe(shared::Fields& f) const {
    for (int m = 1; m <= 5; ++m)
        for (int o = 1; o <= 3; ++o)
            f.add("mob" + std::to_string(m) + "Outfit" + std::to_string(o) + "Owned", owns(m, o));
}
