/*
 * Builds each clip as a vector of float samples by adding tones and noise into one buffer. make
 * picks a tune or finds a recipe in kEffects, lets it play into a Track and takes the scaled
 * result from finish, which empties the Track and so comes last. An effect's id seeds its noise
 * and coin pitches, so it comes out the same in each run. synthesisedClip keeps what make returns,
 * synthesise does not, and wavFile packs samples into a WAV image in memory.
 */
#include "platform/canvas/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace platform::canvas {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Note 69 is 440 Hz and each 12 steps double it, so 81 gives 880. Whole-number division would lose
// the semitones between octaves.
float midiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// One clip being made. Music buffers wrap their tails around to the start so the loop has no seam.
class Track {
  public:
    // The low bit is forced on because white() only shifts and xors this state, and a state of 0
    // would stay 0 for good. Seeds 6 and 7 therefore give the same noise.
    Track(float seconds, bool wrap, uint32_t seed)
        : buf_(samples(seconds), 0.0f), wrap_(wrap), rng_(seed | 1u) {}

    // A tone from f0 to f1 (exponential glide) with a linear attack and exponential decay.
    void tone(float start, float dur, float f0, float f1, Wave w, float amp, float attack = 0.005f, float decay = 0.2f,
              float vibrato = 0.0f) {
        size_t n = samples(dur);
        if (n == 0) return;
        const double rate = kSynthRate;
        // The glide is a product that steps once a sample.
        double f = f0, glide = std::pow(static_cast<double>(f1) / f0, 1.0 / static_cast<double>(n));
        // Phase counts turns and is summed sample by sample, so a changing frequency bends the
        // wave without a jump; t * f would go wrong during a glide.
        double phase = 0;
        shaped(start, dur, attack, decay, [&](float t) {
            // Vibrato is a share of the current pitch: 0.006 at 110 Hz swings it 0.66 Hz either
            // way. It goes into fi, not f, so the glide keeps its course.
            double fi = vibrato != 0.0f ? f * (1.0 + vibrato * std::sin(kTau * 5.5f * t)) : f;
            phase += fi / rate;
            if (phase >= 1.0) phase -= std::floor(phase);
            // After n steps f arrives at f1. Equal times give equal ratios, so 120 to 45 Hz passes
            // about 73.5 Hz halfway, not 82.5.
            f *= glide;
            return wave(w, static_cast<float>(phase)) * amp;
        });
    }

    // Noise through a one-pole low-pass (cutoff 0..1: 1 lets everything through), glide from c0 to c1.
    void noise(float start, float dur, float amp, float c0, float c1, float attack = 0.003f, float decay = 0.1f) {
        // y is the filter's memory between samples: each step moves it by the share c towards a
        // new random value, so a small c smooths fast changes away.
        float y = 0;
        shaped(start, dur, attack, decay, [&](float t) {
            float c = c0 + (c1 - c0) * t / dur;
            y += c * (white() - y);
            return y * amp;
        });
    }

    // A struck metal: a few inharmonic partials.
    void bell(float start, float f, float amp, float decay, std::initializer_list<float> partials = {1.0f, 2.76f, 5.4f}) {
        // Each partial has half the level of the one before and 0.7 of its decay, so list order
        // matters: 0.4 and 0.06 are followed by 0.2 and 0.042. A partial is cut after four decays,
        // with about 2% left.
        float a = amp;
        for (float p : partials) {
            tone(start, decay * 4, f * p, f * p, Wave::Sine, a, 0.002f, decay);
            a *= 0.5f;
            decay *= 0.7f;
        }
    }

    // Recipe levels count only against each other, as the loudest sample is scaled to peak here. A
    // silent buffer is skipped to avoid dividing by zero.
    std::vector<float> finish(float peak) {
        float m = 0;
        for (float s : buf_) m = std::max(m, std::fabs(s));
        if (m > 0)
            for (float& s : buf_) s *= peak / m;
        // A few milliseconds of fade at both ends of an effect stop clicks.
        if (!wrap_) {
            size_t fade = std::min(buf_.size() / 2, static_cast<size_t>(kSynthRate / 400));
            for (size_t i = 0; i < fade; ++i) {
                // i counts back from the end, so the last sample is multiplied by 0. The fade
                // spans 110 samples, about 2.5 ms, or half of a shorter clip.
                float g = static_cast<float>(i) / static_cast<float>(fade);
                buf_[buf_.size() - 1 - i] *= g;
            }
        }
        return std::move(buf_);
    }

  private:
    static size_t samples(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(kSynthRate)); }

    // Lays `dur` seconds of what `sample(t)` gives (t: seconds into the sound) from `start`, under a
    // linear attack, an exponential decay and a short release where the sound is cut, so it ends
    // without a click.
    template <class Sample> void shaped(float start, float dur, float attack, float decay, Sample sample) {
        // decay is the time in which the envelope falls to about 37%. It is raised to at least 1
        // ms below, so zero still gives a valid divisor.
        const size_t n = samples(dur);
        // The decay is a product that steps once a sample.
        double env = 1.0, fall = std::exp(-1.0 / (std::max(1e-3, static_cast<double>(decay)) * kSynthRate));
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(kSynthRate);
            // sample carries phase, filter or random state, so it must be called once per sample
            // and in order.
            float v = sample(t);
            float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
            float release = std::min(1.0f, (dur - t) / 0.01f);
            add(start, i, v * a * static_cast<float>(env) * std::max(0.0f, release));
            env *= fall;
        }
    }

    static float wave(Wave w, float phase) {
        switch (w) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
        }
        return 0;
    }
    // The state is shared by all noises of a Track, so adding or reordering noise calls changes
    // the ones that follow. The low 16 bits map to [-1, 1): 0 gives -1 and 32768 gives 0.
    float white() {
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 17;
        rng_ ^= rng_ << 5;
        return static_cast<float>(rng_ & 0xffff) / 32768.0f - 1.0f;
    }
    // Overlapping sounds are summed. Past the end an effect loses the sample, while music carries
    // it to the front: the town tune lasts 19.2 s and its last note runs from 16.8 to 19.44 s, so
    // 0.24 s falls on the opening. The empty test guards the modulo.
    void add(float start, size_t i, float v) {
        size_t at = static_cast<size_t>(start * static_cast<float>(kSynthRate)) + i;
        if (at >= buf_.size()) {
            if (!wrap_ || buf_.empty()) return;
            at %= buf_.size();
        }
        buf_[at] += v;
    }

    std::vector<float> buf_;
    bool wrap_;
    uint32_t rng_;
};

// The unsigned product wraps at 32 bits, and the cast gives the same hash whether char is signed
// or not. Renaming an effect changes its seed.
uint32_t seedOf(std::string_view id) {
    uint32_t h = 2166136261u;
    for (char c : id) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

struct Note {
    int note; // MIDI number, 0 for a rest
    float beats;
};

// Plays a line of notes from `start`, one beat lasting `beat` seconds.
void line(Track& t, const std::vector<Note>& notes, float beat, Wave w, float amp, float decay, float start = 0,
          int transpose = 0) {
    float at = start;
    for (const Note& n : notes) {
        if (n.note > 0) {
            float f = midiHz(n.note + transpose);
            // Notes sound 10% longer than their slot and run into the next, while the time moves
            // on by the plain length and keeps the beat.
            t.tone(at, n.beats * beat * 1.1f, f, f, w, amp, 0.01f, decay);
        }
        at += n.beats * beat;
    }
}

// The town tune: an easy-going major melody over a walking bass, eight bars at 100 beats a minute.
std::vector<float> townTune() {
    const float beat = 0.6f;
    // 32 beats are eight bars of four, and the melody's lengths add up to the same. A buffer of
    // another length would loop off the beat.
    Track t(32 * beat, true, 7);
    std::vector<Note> melody = {{72, 1}, {74, 0.5f}, {76, 0.5f}, {79, 1}, {76, 1},  {77, 1}, {76, 0.5f}, {74, 0.5f},
                                {72, 2}, {69, 1},    {72, 1},    {74, 1}, {76, 1},  {74, 3}, {0, 1},     {72, 1},
                                {74, 0.5f}, {76, 0.5f}, {79, 1}, {81, 1}, {79, 1},  {77, 1}, {76, 1},    {74, 1},
                                {72, 1}, {74, 1},    {76, 1},    {71, 1}, {72, 4}};
    line(t, melody, beat, Wave::Triangle, 0.35f, 0.5f);
    const int roots[8] = {48, 53, 45, 55, 48, 53, 50, 55};
    for (int bar = 0; bar < 8; ++bar)
        for (int b = 0; b < 4; ++b) {
            // The bass steps root, fifth, octave, fifth: a root of 48 gives 48, 55, 60, 55.
            int n = roots[bar] + (b == 1 ? 7 : b == 2 ? 12 : b == 3 ? 7 : 0);
            t.tone(static_cast<float>(bar * 4 + b) * beat, beat, midiHz(n), midiHz(n), Wave::Sine, 0.3f, 0.01f, 0.35f);
            // a soft chord on the off-beat
            for (int k : {16, 19})
                t.tone((static_cast<float>(bar * 4 + b) + 0.5f) * beat, beat * 0.4f, midiHz(roots[bar] + k), midiHz(roots[bar] + k),
                       Wave::Sine, 0.06f, 0.01f, 0.12f);
        }
    return t.finish(0.6f);
}

// The road tune: a driving minor riff with drums, eight bars at 132 beats a minute.
std::vector<float> roadTune() {
    const float beat = 60.0f / 132.0f;
    Track t(32 * beat, true, 11);
    std::vector<Note> riff = {{69, 0.5f}, {72, 0.5f}, {76, 0.5f}, {72, 0.5f}, {74, 1}, {72, 0.5f}, {71, 0.5f}};
    std::vector<Note> answer = {{76, 1}, {79, 0.5f}, {77, 0.5f}, {76, 1}, {74, 0.5f}, {72, 0.5f}};
    // Semitones added to each bar's phrase. They match the steps of roots below, measured from 45
    // (41 is -4, 48 is 3), so change both lists together or lead and bass part ways.
    const int shifts[8] = {0, 0, -4, -2, 0, 0, 3, 2};
    for (int bar = 0; bar < 8; ++bar)
        line(t, bar % 2 ? answer : riff, beat, Wave::Square, 0.16f, 0.25f, static_cast<float>(bar * 4) * beat, shifts[bar]);
    const int roots[8] = {45, 45, 41, 43, 45, 45, 48, 47};
    for (int bar = 0; bar < 8; ++bar)
        for (int e = 0; e < 8; ++e) {
            float at = (static_cast<float>(bar * 4) + static_cast<float>(e) * 0.5f) * beat;
            int n = roots[bar] - 12 + (e % 4 == 3 ? 12 : 0);
            t.tone(at, beat * 0.45f, midiHz(n), midiHz(n), Wave::Saw, 0.22f, 0.005f, 0.12f);
            t.noise(at, 0.05f, e % 2 ? 0.08f : 0.05f, 0.9f, 0.9f, 0.001f, 0.015f); // hat
            if (e % 4 == 0) t.tone(at, 0.18f, 120, 45, Wave::Sine, 0.6f, 0.002f, 0.08f); // kick
            if (e % 4 == 2) t.noise(at, 0.15f, 0.25f, 0.4f, 0.2f, 0.002f, 0.05f);           // snare
        }
    return t.finish(0.6f);
}

// Pitches come from a separate generator, which leaves the Track's noise state alone, and lie
// between 2200 and 3599 Hz.
void coins(Track& t, float start, int count, float spacing, uint32_t seed) {
    uint32_t s = seed | 1u;
    for (int k = 0; k < count; ++k) {
        s = s * 1664525u + 1013904223u;
        float f = 2200.0f + static_cast<float>(s % 1400u);
        t.bell(start + spacing * static_cast<float>(k), f, 0.4f, 0.06f, {1.0f, 1.5f});
    }
}

// A sound effect's recipe: its length in seconds, its loudest sample once made, and what it plays
// (the clip's seed also seeds the clinks of its coins).
struct Effect {
    std::string_view id;
    float seconds;
    float peak;
    void (*play)(Track& t, uint32_t seed);
};

// The sound effects, in the sound player's order after the two tunes.
const Effect kEffects[] = {
    {"enemyHit", 0.2f, 0.8f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.15f, 0.7f, 0.25f, 0.05f, 0.001f, 0.04f);
         t.tone(0, 0.18f, 190, 70, Wave::Sine, 0.8f, 0.001f, 0.06f);
     }},
    {"essSFX", 0.45f, 0.7f,
     [](Track& t, uint32_t) {
         const float notes[] = {880, 1175, 1568, 2093};
         for (int k = 0; k < 4; ++k) t.tone(0.05f * static_cast<float>(k), 0.3f, notes[k], notes[k], Wave::Sine, 0.4f, 0.003f, 0.1f);
         t.noise(0, 0.4f, 0.05f, 0.95f, 0.95f, 0.05f, 0.15f);
     }},
    {"weaponSlash", 0.25f, 0.7f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.22f, 0.8f, 0.08f, 0.6f, 0.05f, 0.06f);
         t.tone(0, 0.2f, 1400, 500, Wave::Sine, 0.12f, 0.04f, 0.06f);
     }},
    {"buttonClick", 0.06f, 0.6f,
     [](Track& t, uint32_t) {
         t.tone(0, 0.05f, 1000, 800, Wave::Square, 0.5f, 0.001f, 0.012f);
         t.tone(0, 0.05f, 600, 600, Wave::Sine, 0.4f, 0.001f, 0.02f);
     }},
    {"button2Click", 0.12f, 0.6f,
     [](Track& t, uint32_t) {
         t.tone(0, 0.05f, 700, 700, Wave::Square, 0.4f, 0.001f, 0.015f);
         t.tone(0.05f, 0.06f, 1050, 1050, Wave::Square, 0.4f, 0.001f, 0.02f);
     }},
    {"pageButtonClick", 0.12f, 0.6f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.1f, 0.6f, 0.5f, 0.8f, 0.01f, 0.03f);
         t.tone(0, 0.06f, 520, 480, Wave::Sine, 0.3f, 0.001f, 0.02f);
     }},
    {"buttonPlayClick", 0.5f, 0.7f,
     [](Track& t, uint32_t) {
         const int notes[] = {60, 64, 67, 72};
         // The fourth note would end at 0.58 s, past the clip's 0.5 s: add drops the rest and the
         // fade in finish softens the cut.
         for (int k = 0; k < 4; ++k)
             t.tone(0.06f * static_cast<float>(k), 0.4f, midiHz(notes[k] + 12), midiHz(notes[k] + 12), Wave::Triangle, 0.4f, 0.003f, 0.15f);
     }},
    {"smokeSFX", 0.7f, 0.7f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.65f, 0.9f, 0.15f, 0.02f, 0.02f, 0.2f);
         t.tone(0, 0.3f, 120, 60, Wave::Sine, 0.4f, 0.005f, 0.1f);
     }},
    {"achievementSFX", 1.0f, 0.7f,
     [](Track& t, uint32_t) {
         const int notes[] = {67, 72, 76, 79};
         const float dur[] = {0.1f, 0.1f, 0.1f, 0.6f};
         float at = 0;
         for (int k = 0; k < 4; ++k) {
             t.tone(at, dur[k] + 0.2f, midiHz(notes[k]), midiHz(notes[k]), Wave::Triangle, 0.4f, 0.005f, k == 3 ? 0.35f : 0.1f);
             t.tone(at, dur[k] + 0.2f, midiHz(notes[k] + 12), midiHz(notes[k] + 12), Wave::Sine, 0.15f, 0.005f, 0.15f);
             at += dur[k];
         }
     }},
    {"leaderSelectSFX", 0.5f, 0.7f,
     [](Track& t, uint32_t) {
         t.bell(0, 660, 0.5f, 0.15f, {1.0f, 1.5f, 3.0f});
         t.bell(0.08f, 990, 0.4f, 0.15f, {1.0f, 2.0f});
     }},
    {"weaponEqMenuSFX", 0.2f, 0.6f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.1f, 0.5f, 0.3f, 0.1f, 0.002f, 0.03f);
         t.tone(0, 0.15f, 320, 200, Wave::Square, 0.3f, 0.002f, 0.05f);
     }},
    {"swordEqSFX", 0.6f, 0.7f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.03f, 0.6f, 0.9f, 0.9f, 0.001f, 0.01f);
         t.bell(0.005f, 1800, 0.5f, 0.14f, {1.0f, 1.51f, 2.28f});
     }},
    {"bossHornSFX", 1.6f, 0.8f,
     [](Track& t, uint32_t) {
         // The voices start at 110, 165 and 55 Hz and end at 104, 156 and 52, the same ratios, so
         // the chord sinks as a whole.
         t.tone(0, 1.5f, 110, 104, Wave::Saw, 0.5f, 0.15f, 1.2f, 0.006f);
         t.tone(0, 1.5f, 165, 156, Wave::Saw, 0.3f, 0.2f, 1.0f, 0.006f);
         t.tone(0, 1.5f, 55, 52, Wave::Sine, 0.4f, 0.1f, 1.2f);
     }},
    {"weaponPurSFX", 0.6f, 0.7f,
     [](Track& t, uint32_t seed) {
         coins(t, 0, 6, 0.06f, seed);
     }},
    {"blacksmithSFX", 0.9f, 0.7f,
     [](Track& t, uint32_t) {
         for (int k = 0; k < 3; ++k) {
             t.noise(0.25f * static_cast<float>(k), 0.02f, 0.5f, 0.9f, 0.9f, 0.001f, 0.008f);
             t.bell(0.25f * static_cast<float>(k), 1250, 0.5f, 0.1f, {1.0f, 2.41f, 3.95f});
         }
     }},
    {"artificerSFX", 0.7f, 0.7f,
     [](Track& t, uint32_t seed) {
         t.tone(0, 0.6f, 400, 1200, Wave::Sine, 0.4f, 0.05f, 0.5f, 0.04f);
         coins(t, 0.3f, 3, 0.08f, seed);
     }},
    {"wizardSFX", 0.9f, 0.7f,
     [](Track& t, uint32_t) {
         // k sets both pitch and start: the voices enter at 0, 0.16, 0.28 and 0.44 s, and each
         // climbs one octave.
         for (int k : {0, 4, 7, 11}) t.tone(0.04f * static_cast<float>(k), 0.7f, midiHz(62 + k), midiHz(74 + k), Wave::Triangle, 0.2f, 0.05f, 0.4f, 0.01f);
     }},
    {"portalSFX", 0.8f, 0.7f,
     [](Track& t, uint32_t) {
         t.noise(0, 0.75f, 0.5f, 0.03f, 0.4f, 0.2f, 0.6f);
         t.tone(0, 0.75f, 200, 900, Wave::Sine, 0.35f, 0.1f, 0.5f, 0.02f);
     }},
    {"chestSFX", 0.7f, 0.7f,
     [](Track& t, uint32_t seed) {
         t.tone(0, 0.22f, 150, 230, Wave::Saw, 0.3f, 0.02f, 0.2f, 0.03f);
         coins(t, 0.2f, 5, 0.07f, seed);
     }},
    {"goblinActiveSFX", 0.6f, 0.6f,
     [](Track& t, uint32_t) {
         for (int k = 0; k < 6; ++k) {
             float f = k % 2 ? 1200.0f : 900.0f;
             t.tone(0.08f * static_cast<float>(k), 0.07f, f, f * 1.1f, Wave::Square, 0.3f, 0.002f, 0.04f);
         }
     }},
    {"goblinCollectedSFX", 0.6f, 0.7f,
     [](Track& t, uint32_t seed) {
         const int notes[] = {72, 76, 79, 84};
         for (int k = 0; k < 4; ++k) t.tone(0.05f * static_cast<float>(k), 0.25f, midiHz(notes[k]), midiHz(notes[k]), Wave::Square, 0.25f, 0.002f, 0.08f);
         coins(t, 0.2f, 4, 0.05f, seed);
     }},
    {"terrorBellsSFX", 2.4f, 0.8f,
     [](Track& t, uint32_t) {
         t.bell(0, 196, 0.6f, 0.6f, {1.0f, 2.4f, 3.9f, 5.2f});
         t.bell(0.8f, 185, 0.6f, 0.6f, {1.0f, 2.4f, 3.9f, 5.2f});
     }},
};

std::vector<float> make(std::string_view id) {
    if (id == "gameMusic") return townTune();
    if (id == "gameSong") return roadTune();
    for (const Effect& e : kEffects) {
        if (e.id != id) continue;
        const uint32_t seed = seedOf(id);
        Track t(e.seconds, false, seed);
        e.play(t, seed);
        return t.finish(e.peak);
    }
    return {};
}

} // namespace

const std::vector<std::string>& gameClipIds() {
    static const std::vector<std::string> ids = [] {
        // The tunes are named here, in make and in isMusicClip, so a new one must go into all
        // three; an effect needs just its kEffects row.
        std::vector<std::string> all = {"gameMusic", "gameSong"};
        for (const Effect& e : kEffects) all.emplace_back(e.id);
        return all;
    }();
    return ids;
}

bool isMusicClip(std::string_view id) { return id == "gameMusic" || id == "gameSong"; }

std::vector<float> synthesise(std::string_view id) { return make(id); }

const std::vector<float>& synthesisedClip(std::string_view id) {
    // std::less<> lets find take the string_view without building a string. Map nodes don't move,
    // so returned references stay valid as clips are added. Unknown ids are kept too, as empty
    // clips. No lock guards the map, so calls must not overlap.
    static std::map<std::string, std::vector<float>, std::less<>> made;
    auto it = made.find(id);
    if (it == made.end()) it = made.emplace(std::string(id), make(id)).first;
    return it->second;
}

// The helpers write at a shared position, low byte first, so the order of the calls is the file
// layout: 44 bytes of header, then two per sample.
std::vector<uint8_t> wavFile(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out(44 + dataBytes);
    size_t at = 0;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        out[at++] = static_cast<uint8_t>(v);
        out[at++] = static_cast<uint8_t>(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(t[i]);
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself, hence 44 - 8 = 36.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : samples) {
        // A value beyond 1 would not fit 16 bits after scaling. 1 becomes 32767 and -1 becomes
        // -32767.
        float c = std::clamp(v, -1.0f, 1.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

// The gain stays within 0 to 1: -20 dB gives 0.1, and -80 dB gives exactly 0 where the formula
// would leave 0.0001.
float decibelsToGain(float decibels) {
    if (decibels <= -80.0f) return 0.0f;
    if (decibels >= 0.0f) return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace platform::canvas
