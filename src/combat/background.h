// One scrolling tile of a scene: a piece of sky, hills, trees or road, a cloud, a sheet of rain, or the
// strip that carries what lies on the road (the exit, a prisoner, the end of the road). The game
// manager moves it left at its own pace; when it touches the "Reset" line beyond the left edge it
// takes its neighbour's place, so a layer of tiles never runs out. A tile without a neighbour simply
// passes.
#pragma once

#include "engine/object.h"

class Background : public engine::Behaviour {
  public:
    // World units a second; each layer has its own.
    float speed = 1.0f;
    // Whose x the tile takes when it wraps (a point just beyond the tile that now leads the layer).
    engine::Ref<engine::GameObject> neighbor;

    // One step left.
    void Move();
    // The wrap: the tile takes the neighbour's x and keeps its own y.
    void SnapToNeighbor();

    void onContactBegin(engine::GameObject& other) override;
};
