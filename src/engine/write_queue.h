// The save writer: one thread that owns every file write of a session and does them in order. The
// game thread hands it finished bytes (never game state), so the game stays single-threaded and
// deterministic. A newer write of a file that is still waiting replaces the older one, so the file
// always ends up holding the most recent complete record. The writer works in rounds at most one
// every few milliseconds: however fast the kills come (a headless run plays thousands of times real
// time), each file is written a few hundred times a second at most, and a round is never more than a
// few milliseconds behind. A drain (a durable save, a sweep) skips the wait.
//
// No frame waits on the writer: a durable write (a purchase, a stage entered, a prisoner freed) is
// queued like any other, only synced to the storage when its turn comes; quitting (and the page's end
// in the browser) drains the queue. Until a write is done, reading its file gives the queued bytes.
//
// Where there are no threads (the web build) writes happen at once, inside submit().
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <thread>
#include <vector>

#include "engine/files.h"

#ifndef RELIC_SAVE_THREAD
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define RELIC_SAVE_THREAD 0
#else
#define RELIC_SAVE_THREAD 1
#endif
#endif

namespace engine {

class Log;

class WriteQueue {
  public:
    using Write = std::function<WriteResult(const std::string& path, const std::vector<uint8_t>&, bool)>;
    static constexpr bool kThreaded = RELIC_SAVE_THREAD != 0;

    explicit WriteQueue(Write write);
    // Finishes every waiting write, then stops the writer.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Queues a whole-file write; a failure is logged to `log` ("Save file not written to PATH: …").
    void submit(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log);
    // Waits until every write queued so far is done; false when one failed since the last drain.
    bool drain();
    // Writes waiting (not yet started).
    size_t waiting() const;
    // The bytes of the newest write of `path` still waiting or under way, so that a read of the file
    // sees what was last saved without waiting for the disk; nothing when none is.
    std::optional<std::vector<uint8_t>> latest(const std::string& path) const;
    // Tests: while held, the writer starts no new write.
    void hold(bool on);

  private:
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
        bool durable = false;
        Log* log = nullptr;
    };
    void run();
    void perform(const Job& job);

    Write write_;
    mutable std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    // Writes done, freed on the game thread that made their bytes and path: memory freed on another
    // thread goes back through the allocator's shared lock, which the frame would then wait on.
    std::vector<Job> spent_;
    const Job* current_ = nullptr; // the write under way
    // Files whose last write failed: a failing file is logged once, not on every save, and logged
    // again when it is written once more. Touched only by the thread that performs the writes.
    std::unordered_set<std::string> failing_;
    bool busy_ = false, stop_ = false, sleeping_ = false, held_ = false, failed_ = false;
    // A drain is waiting: write at once, without the pause between rounds.
    bool urgent_ = false;
    std::thread thread_;
};

} // namespace engine
