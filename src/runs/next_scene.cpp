// Placeholder bodies: this class's behaviour is being written.
#include "runs/next_scene.h"

void NextScene::WaveSkipCalc() {}
void NextScene::ReturntoTown() {}
void NextScene::onStart() {}
void NextScene::onContactBegin(engine::GameObject&) {}
