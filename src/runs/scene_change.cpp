// Placeholder bodies: this class's behaviour is being written.
#include "runs/scene_change.h"

int SceneChange::activeHuntingMode() const { return 0;}
void SceneChange::PlayGame() {}
void SceneChange::ReturntoTown() {}
void SceneChange::OpenRTTMenu() {}
void SceneChange::CloseRTTMenu() {}
void SceneChange::OpenLeaderSelection() {}
void SceneChange::CloseLeaderSelection() {}
void SceneChange::EndoftheRoadOpen() {}
void SceneChange::EndoftheRoadClose() {}
void SceneChange::StartOver() {}
void SceneChange::PlayWinterTerrorland() {}
void SceneChange::WinterTerrorlandPlayOpen() {}
void SceneChange::WinterTerrorlandPlayClose() {}
void SceneChange::DebugWaveScore() {}
void SceneChange::DebugBOMScore() {}
void SceneChange::BOMPlayOpen() {}
void SceneChange::BOMPlayClose() {}
void SceneChange::BOMOpen() {}
void SceneChange::BOMClose() {}
void SceneChange::DreadReturntoTown() {}
void SceneChange::AddWaveScore() {}
void SceneChange::SaveSceneData() {}
void SceneChange::LoadSceneData() {}
void SceneChange::onStart() {}
void SceneChange::onUpdate() {}
void SceneChange::onContactBegin(engine::GameObject&) {}
