#include "town/armorer_manager.h"

#include "shared/scene_refs.h"

int ArmorerManager::ownedCount(int member) const {
    int n = 0;
    for (bool b : ownedOutfits[member - 1]) n += b ? 1 : 0;
    return n;
}

void ArmorerManager::ArmorerIconOpen() { shared::trigger(armorerIcon, "Open"); }
void ArmorerManager::ArmorerIconClose() { shared::trigger(armorerIcon, "Close"); }
