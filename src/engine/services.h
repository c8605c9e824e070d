// Platform services the game reaches through small interfaces, each with a headless implementation
// that tests can inspect. A front end swaps in its own where the device matters (input, capture, ads).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/math.h"

namespace engine {

// ---- Files: engine/files.h (the interface) and engine/disk_files.h (on disk) ----------------------

// The data directory: the flag's value, else $XDG_DATA_HOME/relic-road, else ~/.local/share/relic-road.
std::filesystem::path defaultDataDir();

// ---- Stored settings ----------------------------------------------------------------------------
// Float and integer keys; a missing key reads 0. Values reach storage on flush().
class Settings {
  public:
    virtual ~Settings() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual int32_t getInt(const std::string& key, int32_t fallback = 0) const = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void flush() = 0;
};

// Settings in memory, with the same rules; tests and the headless world use it when no file is wanted.
class MemorySettings : public Settings {
  public:
    bool hasKey(const std::string& key) const override;
    float getFloat(const std::string& key, float fallback = 0.0f) const override;
    int32_t getInt(const std::string& key, int32_t fallback = 0) const override;
    void setFloat(const std::string& key, float value) override;
    void setInt(const std::string& key, int32_t value) override;
    void flush() override { ++flushes; }
    int flushes = 0;

  protected:
    struct Value {
        bool isFloat = false;
        float f = 0;
        int32_t i = 0;
    };
    std::map<std::string, Value> values_;
};

// Settings kept in a small text file ("settings.txt") in the data directory, written atomically on flush.
// A damaged file (or anything else in its place) is set aside as a save file is, and logged; the
// settings then start empty.
class FileSettings : public MemorySettings {
  public:
    FileSettings(Files& files, Log& log, std::string fileName = "settings.txt");
    void flush() override;

  private:
    Files& files_;
    Log& log_;
    std::filesystem::path path_;
};

// ---- Input --------------------------------------------------------------------------------------
// What happened on this frame: the primary pointer went down (and where, in canvas pixels), keys went down.
class Input {
  public:
    virtual ~Input() = default;
    // Called by the world at the start of a frame; returns what this frame sees.
    virtual void beginFrame() = 0;
    virtual bool pointerDown() const = 0;
    virtual Vec2 pointerPosition() const = 0;
    virtual bool keyDown(const std::string& key) const = 0;
};

// Input fed by tests, scripts and front ends: events queued now are seen on the next frame.
class QueuedInput : public Input {
  public:
    void tap(Vec2 canvasPos);
    void key(std::string name);
    void beginFrame() override;
    bool pointerDown() const override { return down_; }
    Vec2 pointerPosition() const override { return pos_; }
    bool keyDown(const std::string& key) const override;
    // Moves the pointer without pressing (the desktop mouse hover).
    void movePointer(Vec2 canvasPos) { pendingPos_ = canvasPos; }

  private:
    bool pendingDown_ = false;
    Vec2 pendingPos_{};
    std::vector<std::string> pendingKeys_;
    bool down_ = false;
    Vec2 pos_{};
    std::vector<std::string> keys_;
};

// ---- Random numbers -----------------------------------------------------------------------------
// One seeded generator for the whole game. Tests can force the next results.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    // Uniform whole number from lo to hi, both included.
    int32_t rangeInt(int32_t lo, int32_t hi);
    // Uniform float from lo to hi.
    float rangeFloat(float lo, float hi);
    // The next rangeInt calls return these values (clamped into their range), in order.
    void forceInts(std::initializer_list<int32_t> values);
    void forceInt(int32_t value) { forced_.push_back(value); }
    size_t forcedLeft() const { return forced_.size(); }

  private:
    uint64_t next();
    uint64_t state_ = 0;
    std::deque<int32_t> forced_;
};

// ---- Advertising: engine/ads.h ------------------------------------------------------------------

// ---- Outside addresses --------------------------------------------------------------------------
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Opens an http or https address in the device's browser. Other schemes are refused (false).
    virtual bool open(const std::string& url) = 0;
};

// True for addresses that may be opened: http:// or https:// followed by a host, with no spaces
// or control characters.
bool isOpenableUrl(const std::string& url);

class RecordingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;
};

// ---- Screen capture -----------------------------------------------------------------------------
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // Requests a capture of the next drawn frame to a file.
    virtual void capture(const std::filesystem::path& file) = 0;
};

class RecordingScreenCapture : public ScreenCapture {
  public:
    void capture(const std::filesystem::path& file) override { requested.push_back(file); }
    std::vector<std::filesystem::path> requested;
};

// ---- The set of services a world runs with ------------------------------------------------------
struct Platform {
    std::unique_ptr<Log> log;
    std::unique_ptr<Files> files;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Input> input;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<ScreenCapture> capture;
    uint64_t seed = 1;

    // Headless services over a data directory: disk files, file-backed settings, queued input,
    // the game's own adverts, recording URL opener and capture.
    static Platform headless(const std::filesystem::path& dataDir, uint64_t seed = 1);
    // The same for a game that owns the directory: the lock is taken before anything is read, and
    // the log echoes from the start. Nothing (and the reason in `error`) when another game has it.
    static std::optional<Platform> claimHeadless(const std::filesystem::path& dataDir, uint64_t seed,
                                                 std::string& error);
};

} // namespace engine
