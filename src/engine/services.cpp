/*
 * Backs the game's services without a display: stored settings, queued input, random numbers,
 * address checks and the Platform that bundles them. Settings are loaded once in the constructor,
 * changed in memory and written out by flush. Input collects between frames and becomes visible at
 * beginFrame. A Platform gets its log and files first, because the settings are built on both.
 */
#include "engine/services.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/disk_files.h"

namespace engine {

std::filesystem::path defaultDataDir() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rule says.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::filesystem::path(x) / "relic-road";
    // An unset or empty HOME falls through to a folder under the working directory.
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "relic-road";
    return std::filesystem::path(".") / "relic-road-data";
}

// ---- Settings -----------------------------------------------------------------------------------
bool MemorySettings::hasKey(const std::string& key) const { return values_.count(key) != 0; }
float MemorySettings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return it->second.isFloat ? it->second.f : static_cast<float>(it->second.i);
}
int32_t MemorySettings::getInt(const std::string& key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Either getter can read either kind; a float loses its fraction here, so 2.9 reads as 2.
    return it->second.isFloat ? static_cast<int32_t>(it->second.f) : it->second.i;
}
// Replaces the whole entry, so a key holds one kind at a time and the last setter decides which.
void MemorySettings::setFloat(const std::string& key, float value) { values_[key] = Value{true, value, 0}; }
void MemorySettings::setInt(const std::string& key, int32_t value) { values_[key] = Value{false, 0, value}; }

// Ends in one of three ways: no file or a fully parsed one is marked as checked, while an
// unreadable or damaged one is set aside. flush later asks the same Files object whether the path
// may be written.
FileSettings::FileSettings(Files& files, Log& log, std::string fileName)
    : files_(files), log_(log), path_(files.dataDir() / fileName) {
    // A settings file is a few lines; anything far larger is not one.
    constexpr size_t kMaxSettingsBytes = 64 * 1024;
    FileRead r = files_.readLimited(path_, kMaxSettingsBytes);
    if (r.status == FileRead::Status::Missing) {
        files_.markChecked(path_);
        return;
    }
    if (!r.ok()) {
        files_.setAside(path_, "Settings file", r.reason, log_);
        return;
    }
    std::string text(r.bytes.begin(), r.bytes.end());
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool bad = false;
    while (std::getline(in, line)) {
        // Blank lines are counted before being skipped, so the number logged for damage matches
        // the file.
        ++lineNo;
        if (line.empty()) continue;
        // Each line is "f key value" or "i key value"; keys hold no spaces.
        std::istringstream ls(line);
        std::string kind, key, rest;
        ls >> kind >> key;
        if (!(ls >> rest) || key.empty() || (kind != "f" && kind != "i")) {
            bad = true;
            break;
        }
        char* end = nullptr;
        // strtof and strtol set errno on failure but don't clear it on success, so an old ERANGE
        // would condemn a good value.
        errno = 0;
        if (kind == "f") {
            float v = std::strtof(rest.c_str(), &end);
            if (*end != '\0' || errno == ERANGE) {
                bad = true;
                break;
            }
            setFloat(key, v);
        } else {
            long v = std::strtol(rest.c_str(), &end, 10);
            // long may be wider than 32 bits, so 2147483648 can parse without ERANGE and has to be
            // caught by the range test.
            if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
                bad = true;
                break;
            }
            setInt(key, static_cast<int32_t>(v));
        }
    }
    if (bad) {
        // Lines before the damaged one have already been stored; clearing them makes loading all
        // or nothing.
        values_.clear();
        files_.setAside(path_, "Settings file", "damaged at line " + std::to_string(lineNo), log_);
        return;
    }
    files_.markChecked(path_);
}

void FileSettings::flush() {
    MemorySettings::flush();
    std::ostringstream out;
    char buf[64];
    for (const auto& [key, v] : values_) {
        if (v.isFloat) {
            // Nine significant digits are enough for a float to read back as exactly the same
            // value; 0.1f is written as 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v.f));
            out << "f " << key << ' ' << buf << '\n';
        } else {
            out << "i " << key << ' ' << v.i << '\n';
        }
    }
    std::string s = out.str();
    // A file that was neither read nor set aside is not ours to replace.
    if (!files_.writable(path_)) return;
    // Through the save writer like every file of the game: in order with the saves, off the frame,
    // synced to the storage; a failure is logged there with the path.
    files_.submitWrite(path_.string(), std::vector<uint8_t>(s.begin(), s.end()), true, log_);
}

// ---- Input --------------------------------------------------------------------------------------
void QueuedInput::tap(Vec2 canvasPos) {
    // Taps queued before the same beginFrame merge into one press at the last position, whereas
    // keys are all kept.
    pendingDown_ = true;
    pendingPos_ = canvasPos;
}
void QueuedInput::key(std::string name) { pendingKeys_.push_back(std::move(name)); }
// Turns what was queued into this frame's input. A press or key lasts one frame, since the next
// call replaces it, but pendingPos_ is kept so the pointer stays where it was last put.
void QueuedInput::beginFrame() {
    down_ = pendingDown_;
    pos_ = pendingPos_;
    keys_ = std::move(pendingKeys_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new keys
    // are queued.
    pendingKeys_.clear();
    pendingDown_ = false;
}
bool QueuedInput::keyDown(const std::string& key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

// ---- Random -------------------------------------------------------------------------------------
void Random::reseed(uint64_t seed) {
    // Forced values still waiting are dropped too, so a new seed starts from the generator alone.
    state_ = seed;
    forced_.clear();
}
uint64_t Random::next() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Mixes a copy; the state itself only moves by the fixed step above, so the seed and the
    // number of draws determine each result.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Accepts the bounds in either order. A forced value is used up without calling next(), so it
// leaves the generator's sequence where it was.
int32_t Random::rangeInt(int32_t lo, int32_t hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!forced_.empty()) {
        int32_t v = forced_.front();
        forced_.pop_front();
        return std::clamp(v, lo, hi);
    }
    // Needs 64 bits: the full int32 range spans 4294967296 values, one more than 32 bits can hold.
    // The span is at least 1, so the remainders below never divide by zero.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps the draw exactly uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // limit is a multiple of span, so every remainder is equally likely below it. For 1 to 6 the
    // span is 6, the four highest draws are repeated, and a remainder of 5 gives 6.
    uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}
float Random::rangeFloat(float lo, float hi) {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to 0 up to but
    // excluding 1. Rounding to float can still yield hi itself.
    double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(lo + (hi - lo) * u);
}
void Random::forceInts(std::initializer_list<int32_t> values) {
    for (int32_t v : values) forced_.push_back(v);
}

// ---- URLs ---------------------------------------------------------------------------------------
bool isOpenableUrl(const std::string& url) {
    std::string_view v(url);
    // Holds the length of the matched scheme, or 0 for any other; the match is case-sensitive.
    size_t prefix = v.starts_with("https://") ? 8 : v.starts_with("http://") ? 7 : 0;
    if (prefix == 0 || v.size() == prefix) return false;
    if (v[prefix] == '/' ) return false;
    // Read as unsigned, so bytes of 0x80 and above, as in UTF-8 text, don't turn negative and fail
    // the control character test.
    for (unsigned char c : v)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}
bool RecordingUrlOpener::open(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    opened.push_back(url);
    return true;
}

// ---- Platform -----------------------------------------------------------------------------------
namespace {

// What a headless game has besides its log and its files: settings kept in those files, input
// queued by its caller, the game's own adverts, and links and screen captures only noted.
void withHeadlessServices(Platform& p, uint64_t seed) {
    // p.log and p.files must already be set. FileSettings keeps references to the objects they
    // point to, which stay in place when the Platform is moved.
    p.settings = std::make_unique<FileSettings>(*p.files, *p.log);
    p.input = std::make_unique<QueuedInput>();
    p.ads = std::make_unique<LocalAds>();
    p.urls = std::make_unique<RecordingUrlOpener>();
    p.capture = std::make_unique<RecordingScreenCapture>();
    p.seed = seed;
}

} // namespace

Platform Platform::headless(const std::filesystem::path& dataDir, uint64_t seed) {
    Platform p;
    p.log = std::make_unique<Log>();
    p.files = std::make_unique<DiskFiles>(dataDir);
    withHeadlessServices(p, seed);
    return p;
}

std::optional<Platform> Platform::claimHeadless(const std::filesystem::path& dataDir, uint64_t seed,
                                                std::string& error) {
    Platform p;
    p.log = std::make_unique<Log>();
    p.log->echo = true;
    auto files = std::make_unique<DiskFiles>(dataDir);
    std::string message;
    // Busy and Refused end the start with the reason in error. ReadOnly carries on with the
    // message logged, and Held may also bring a message worth logging.
    switch (files->claim(message)) {
    case DiskFiles::Claim::Busy:
    case DiskFiles::Claim::Refused:
        error = message;
        return std::nullopt;
    case DiskFiles::Claim::ReadOnly:
        p.log->error(message);
        break;
    case DiskFiles::Claim::Held:
        if (!message.empty()) p.log->error(message);
        break;
    }
    // Comes after the claim because building the settings reads their file and may set it aside.
    p.files = std::move(files);
    withHeadlessServices(p, seed);
    return p;
}

} // namespace engine
