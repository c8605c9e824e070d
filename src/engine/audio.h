// Sound: audio sources that play clips on the objects that hold them, a mixer with named levels in
// decibels and a listener volume. The world records every request; a front end plays them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop };
    Kind kind;
    double time;
    std::string clip;
    std::string group; // the mixer group: "Music" or "SFX"
    float volume;
    bool loop;
    uint64_t source; // the object id of the source
};

class Audio {
  public:
    // Mixer levels by name, in decibels (0 is full, -80 is silent).
    void setMixerLevel(const std::string& name, float decibels) { mixer_[name] = decibels; }
    bool mixerLevel(const std::string& name, float& decibels) const;
    const std::map<std::string, float>& mixer() const { return mixer_; }
    float listenerVolume = 1.0f;

    // Length of a clip in seconds, as the front end's synthesiser made it (0.5 s when unknown).
    void setClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    float clipLength(const std::string& clip) const;

    void record(AudioEvent e);
    const std::vector<AudioEvent>& events() const { return events_; }
    size_t played(const std::string& clip) const;
    // The front end takes the new events since its last call.
    std::vector<AudioEvent> takeNew();
    // Only the newest events are kept so that a long session does not grow without bound.
    size_t keep = 4096;

  private:
    std::map<std::string, float> mixer_;
    std::map<std::string, float> lengths_;
    std::vector<AudioEvent> events_;
    size_t taken_ = 0;
};

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::string clip_, std::string group_ = "SFX") : clip(std::move(clip_)), group(std::move(group_)) {}
    std::string clip;
    std::string group = "SFX";
    float volume = 1.0f;
    bool loop = false;
    void play();
    void stop();
    void playOneShot(const std::string& clipName, float volumeScale = 1.0f);
    bool isPlaying() const;

  private:
    double started_ = -1;
    bool stopped_ = true;
};

} // namespace engine
