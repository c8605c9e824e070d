// Helpers that paint beside the frame's own thread: a batch of independent tasks (the strips of
// the pictures a frame meets for the first time) shared out and waited for. Painting never touches
// the game's state, so the game stays the same whoever paints. Without helpers (the web), the
// caller runs every task itself.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::canvas {

class PaintCrew {
  public:
    explicit PaintCrew(int helpers);
    ~PaintCrew();
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    int helpers() const { return static_cast<int>(threads_.size()); }
    // Runs task(i) for every i in [0, count), on the helpers and the calling thread; returns once
    // every task is done.
    void run(size_t count, const std::function<void(size_t)>& task);

  private:
    struct Batch;
    void work();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::shared_ptr<Batch> batch_; // the one being run, or the last
    bool stop_ = false;
};

} // namespace platform::canvas
