#include "platform/sdl/audio_player.h"

#include <algorithm>

#include "engine/services.h"
#include "platform/canvas/synth.h"

namespace platform::sdl {

using namespace canvas; // the shared synthesised clips and their mix

namespace {
// The device is kept this far ahead of what it plays: enough for a frame that comes late, little
// enough that a blow is heard with the tap.
constexpr size_t kAheadSamples = kSynthRate * 5 / 100;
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
    SDL_AudioSpec want{};
    want.freq = kSynthRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback: the game queues what it mixed, and SDL converts it for the device if it must.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log_.error(std::string("No sound: the audio device could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioPlayer::~AudioPlayer() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioPlayer::groupGain(const std::string& group) const { return mix::groupGain(audio_, group); }

void AudioPlayer::update() {
    std::vector<engine::AudioEvent> events = audio_.takeNew();
    if (!device_) return;
    mix_.handle(events, audio_);
    // The settings switches change the mixer levels between frames; what plays follows at once.
    mix_.refreshGains(audio_);
    if (paused_) return;
    const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= kAheadSamples) return;
    buffer_.resize(kAheadSamples - queued);
    mix_.render(buffer_.data(), buffer_.size());
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) != 0)
        log_.error(std::string("Sound could not be queued: ") + SDL_GetError());
}

void AudioPlayer::pause(bool paused) {
    paused_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace platform::sdl
