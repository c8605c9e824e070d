/*
 * Shares a batch's task numbers between the caller and the helpers through one atomic counter:
 * whoever draws a number below count runs that task. run publishes the batch under the mutex,
 * works on it too, and returns only when finished reaches count, which keeps the caller's task
 * alive while a helper may still call it.
 */
#include "platform/canvas/paint_crew.h"

#include <atomic>

namespace platform::canvas {

// A helper that wakes late finds its batch's tasks all taken and leaves it; it never runs a task
// of a batch that is over.
struct PaintCrew::Batch {
    const std::function<void(size_t)>* task = nullptr;
    size_t count = 0;
    std::atomic<size_t> next{0}, finished{0};
};

PaintCrew::PaintCrew(int helpers) {
#if defined(__EMSCRIPTEN__)
    (void)helpers; // the page paints on its one thread
#else
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
#endif
}

PaintCrew::~PaintCrew() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PaintCrew::run(size_t count, const std::function<void(size_t)>& task) {
    if (threads_.empty() || count <= 1) {
        for (size_t i = 0; i < count; ++i) task(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->task = &task;
    batch->count = count;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch_ = batch;
    }
    wake_.notify_all();
    size_t ran = 0;
    for (size_t i; (i = batch->next.fetch_add(1)) < count; ++ran) task(i);
    if (batch->finished.fetch_add(ran) + ran == count) return;
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return batch->finished.load() == count; });
}

void PaintCrew::work() {
    std::shared_ptr<Batch> seen;
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // seen keeps the last batch alive, so a new batch can't be given its address and be
            // taken for it.
            wake_.wait(lock, [&] { return stop_ || batch_ != seen; });
            if (stop_) return;
            batch = seen = batch_;
        }
        size_t ran = 0;
        for (size_t i; (i = batch->next.fetch_add(1)) < batch->count; ++ran) (*batch->task)(i);
        if (ran > 0 && batch->finished.fetch_add(ran) + ran == batch->count) {
            // Without the lock, the notice could fall between the caller's test of finished and
            // its wait, and be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            done_.notify_all();
        }
    }
}

} // namespace platform::canvas
