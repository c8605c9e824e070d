#include "runs/difficulty_mode.h"

#include "runs/run_state.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

void DifficultyMode::DebugHuntingMode() {
    if (SC) {
        SC->huntingModeUnlocked = true;
        SC->SaveSceneData();
    }
    shared::setActive(modeUnlocked, true);
}

void DifficultyMode::describe(shared::Fields& f) const {
    f.add("infoMenuCheck", infoMenuCheck);
}
