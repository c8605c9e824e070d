// Placeholder bodies: this class's behaviour is being written.
#include "runs/wave_start_manager.h"

void WaveStartManager::OnOff() {}
void WaveStartManager::OpenPortalMenu() {}
void WaveStartManager::ClosePortalMenu() {}
void WaveStartManager::onStart() {}
