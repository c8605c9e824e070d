/*
 * Sound requests are logged here, not played. A source stamps each request with the world's time
 * and appends it through record(), and takeNew() hands over the part of the log not yet taken.
 * Whether a source is playing is worked out from the clock and the clip's length, without word
 * from the player.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

bool Audio::mixerLevel(const std::string& name, float& decibels) const {
    auto it = mixer_.find(name);
    if (it == mixer_.end()) return false;
    decibels = it->second;
    return true;
}

float Audio::clipLength(const std::string& clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? 0.5f : it->second;
}

void Audio::record(AudioEvent e) {
    if (events_.size() >= keep) {
        size_t drop = keep / 2;
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
        // taken_ is an index into events_, so it moves with the erase: with keep at 4096, 2048
        // events go and 3000 becomes 952. From 1000 it becomes 0, and the 1048 dropped events
        // nobody had taken are lost.
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    events_.push_back(std::move(e));
}

// Counts only the events still kept, so the number can fall after record() trims the log.
size_t Audio::played(const std::string& clip) const {
    return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.clip == clip && e.kind != AudioEvent::Kind::Stop;
    }));
}

std::vector<AudioEvent> Audio::takeNew() {
    std::vector<AudioEvent> out(events_.begin() + static_cast<std::ptrdiff_t>(taken_), events_.end());
    taken_ = events_.size();
    return out;
}

void AudioSource::play() {
    World& w = world();
    started_ = w.time();
    stopped_ = false;
    w.audio().record({AudioEvent::Kind::Play, w.time(), clip, group, volume, loop, gameObject().id()});
}

void AudioSource::stop() {
    World& w = world();
    stopped_ = true;
    w.audio().record({AudioEvent::Kind::Stop, w.time(), clip, group, volume, loop, gameObject().id()});
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    World& w = world();
    w.audio().record({AudioEvent::Kind::OneShot, w.time(), clipName, group, volume * volumeScale, false,
                      gameObject().id()});
}

bool AudioSource::isPlaying() const {
    if (stopped_) return false;
    World& w = world();
    // A clip that runs out leaves stopped_ false and records no Stop; elapsed time alone ends it.
    return loop || w.time() - started_ < static_cast<double>(w.audio().clipLength(clip));
}

} // namespace engine
