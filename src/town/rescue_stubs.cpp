// Rescues are announced to these operations; freeing the vendors is the vendors' own work, still to come.
#include "town/prisoners.h"
#include "town/rescue_manager.h"

void RescueManager::Prisoner1Saved() {}
void RescueManager::Prisoner2Saved() {}
void RescueManager::Prisoner3Saved() {}
void RescueManager::Prisoner4Saved() {}
void Prisoner::BlacksmithRescued() {}
void Prisoner2::AlchemistRescued() {}
void Prisoner3::ArtificerRescued() {}
void Prisoner4::WizardRescued() {}
