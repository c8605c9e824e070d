#include "platform/sdl/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/services.h"
#include "platform/canvas/synth.h"

namespace platform::sdl {

using namespace canvas; // the shared synthesised clips and their levels

namespace {
// Source objects get channels from this pool; one-shots use the channels above it.
constexpr int kSourceChannels = 24;
constexpr int kOneShotChannels = 16;
} // namespace

AudioPlayer::AudioPlayer(engine::Audio& audio, engine::Log& log, bool mute) : audio_(audio), log_(log) {
    for (const std::string& id : gameClipIds()) audio_.setClipLength(id, clipSeconds(synthesisedClip(id)));
    if (mute) {
        log_.info("Sound is muted");
        return;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log_.error(std::string("No sound: the audio device did not start: ") + SDL_GetError());
            return;
        }
        ownsSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.error(std::string("No sound: the mixer could not open the audio device: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    Mix_ReserveChannels(kSourceChannels);
    channels_.assign(kSourceChannels + kOneShotChannels, Playing{});
    for (const std::string& id : gameClipIds()) {
        std::vector<uint8_t> wav = wavFile(synthesisedClip(id));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            log_.error("Could not load the sound " + id + ": " + Mix_GetError());
            continue;
        }
        chunks_[id] = chunk;
    }
}

AudioPlayer::~AudioPlayer() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [id, c] : chunks_) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioPlayer::groupGain(const std::string& group) const {
    float db = 0;
    const char* param = group == "Music" ? "musicVol" : "sfxVol";
    if (!audio_.mixerLevel(param, db)) db = 0;
    return decibelsToGain(db) * std::clamp(audio_.listenerVolume, 0.0f, 1.0f);
}

int AudioPlayer::channelFor(uint64_t source) {
    auto it = sourceChannels_.find(source);
    if (it != sourceChannels_.end()) return it->second;
    // Sources are few (the sound player's); a channel of a source that is silent now can be reused.
    if (reserved_ < kSourceChannels) {
        sourceChannels_[source] = reserved_;
        return reserved_++;
    }
    for (auto s = sourceChannels_.begin(); s != sourceChannels_.end(); ++s)
        if (!Mix_Playing(s->second)) {
            int ch = s->second;
            sourceChannels_.erase(s);
            sourceChannels_[source] = ch;
            return ch;
        }
    return -1;
}

void AudioPlayer::start(const engine::AudioEvent& e, int channel) {
    auto it = chunks_.find(e.clip);
    if (it == chunks_.end()) {
        log_.info("No sound for the clip \"" + e.clip + "\"");
        return;
    }
    int ch = Mix_PlayChannel(channel, it->second, e.loop ? -1 : 0);
    if (ch < 0) return; // every channel is busy: this sound is skipped
    channels_[static_cast<size_t>(ch)] = {e.group, std::clamp(e.volume, 0.0f, 1.0f)};
    Mix_Volume(ch, static_cast<int>(std::lround(channels_[static_cast<size_t>(ch)].volume * groupGain(e.group) * MIX_MAX_VOLUME)));
    ++started_;
}

void AudioPlayer::update() {
    std::vector<engine::AudioEvent> events = audio_.takeNew();
    if (!open_) return;
    for (const engine::AudioEvent& e : events) {
        switch (e.kind) {
        case engine::AudioEvent::Kind::Play: {
            int ch = channelFor(e.source);
            if (ch >= 0) {
                Mix_HaltChannel(ch);
                start(e, ch);
            }
            break;
        }
        case engine::AudioEvent::Kind::OneShot: start(e, -1); break;
        case engine::AudioEvent::Kind::Stop: {
            auto it = sourceChannels_.find(e.source);
            if (it != sourceChannels_.end()) Mix_HaltChannel(it->second);
            break;
        }
        }
    }
    // The settings switches change the mixer levels between frames; what plays follows at once.
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (Mix_Playing(static_cast<int>(ch)))
            Mix_Volume(static_cast<int>(ch),
                       static_cast<int>(std::lround(channels_[ch].volume * groupGain(channels_[ch].group) * MIX_MAX_VOLUME)));
}

void AudioPlayer::pause(bool paused) {
    if (!open_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

} // namespace platform::sdl
