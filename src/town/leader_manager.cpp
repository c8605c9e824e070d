// Placeholder bodies: this class's behaviour is being written.
#include "town/leader_manager.h"

void LeaderManager::Mob1Selection() {}
void LeaderManager::Mob2Selection() {}
void LeaderManager::Mob3Selection() {}
void LeaderManager::Mob4Selection() {}
void LeaderManager::Mob5Selection() {}
void LeaderManager::Mob1InfoOpen() {}
void LeaderManager::Mob2InfoOpen() {}
void LeaderManager::Mob3InfoOpen() {}
void LeaderManager::Mob4InfoOpen() {}
void LeaderManager::Mob5InfoOpen() {}
void LeaderManager::CloseInfo() {}
void LeaderManager::RequestOpen() {}
void LeaderManager::RequestClose() {}
void LeaderManager::SaveLeaderData() {}
void LeaderManager::LoadLeaderData() {}
void LeaderManager::onStart() {}
void SaveLoadLeaderManager::SaveLeaders(LeaderManager&) {}
