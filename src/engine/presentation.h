// What the world looks like: sprites, costume frames and particle effects. The headless world only
// keeps these; a front end draws them.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class Shape { Rect, Circle, Triangle, RoundRect };

// A picture in the world: a recipe id drawn by the front end's art, or a plain shape.
class Sprite : public Component {
  public:
    Sprite() = default;
    Sprite(std::string art_, Vec2 size_, Color color_ = {}, int order_ = 0)
        : art(std::move(art_)), size(size_), color(color_), order(order_) {}
    std::string art;
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};
    Color color{};
    int order = 0;
    bool flipX = false;
    // Drawn this far from its object (world units): a figure drawn larger than its contact box
    // stands on the same feet.
    Vec2 offset{0, 0};
};

// A figure drawn in costumes; the frame number selects the costume.
class SpriteMesh : public Component {
  public:
    int frame = 0;
};

// A burst or stream of particles: play() starts it, stop() ends it.
class ParticleEffect : public Component {
  public:
    std::string kind = "burst";
    Color color{};
    int count = 16;
    float duration = 0.6f;
    bool loop = false;
    void play();
    void stop();
    bool isPlaying() const;
    int playCount() const { return plays_; }
    double startedAt() const { return started_; }

  private:
    int plays_ = 0;
    double started_ = -1;
    bool stopped_ = true;
};

} // namespace engine
