#include "runs/dread_bar.h"

#include "shared/scene_refs.h"

void DreadBar::reset() {
    timer = 0.0f;
    shared::setFill(dreadBarFill, 0.0f);
}
