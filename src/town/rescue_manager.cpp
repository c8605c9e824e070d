#include "town/rescue_manager.h"

#include "shared/fields.h"

// Rescues are announced here; freeing the vendors is the vendors' own work, still to come.
void RescueManager::PrisonerSaved(int /*n*/) {}

void RescueManager::describe(shared::Fields& f) const {
    f.family("prisoner", "Rescued", prisonerRescued);
}
