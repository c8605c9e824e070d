/*
 * Playback is judged from the world's clock when asked, so replaying restarts the duration and a
 * looping effect runs until stopped.
 */
#include "engine/presentation.h"

#include "engine/world.h"

namespace engine {

void ParticleEffect::play() {
    ++plays_;
    started_ = world().time();
    stopped_ = false;
}

void ParticleEffect::stop() { stopped_ = true; }

bool ParticleEffect::isPlaying() const {
    if (stopped_) return false;
    return loop || world().time() - started_ < static_cast<double>(duration);
}

} // namespace engine
