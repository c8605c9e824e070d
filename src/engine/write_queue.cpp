#include "engine/write_queue.h"

#include <chrono>

#include "engine/log.h"

#if RELIC_SAVE_THREAD
#include <csignal>
#include <pthread.h>
#endif

namespace engine {
namespace {
// While writes keep coming the writer looks for new ones this often, so handing one over costs the
// game thread no system call; after a second without any it sleeps until woken.
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr int kPollsBeforeSleep = 500;
// The shortest time from the start of one round of writes to the start of the next.
constexpr auto kRound = std::chrono::milliseconds(4);
} // namespace

WriteQueue::WriteQueue(Write write) : write_(std::move(write)) {
#if RELIC_SAVE_THREAD
    // The game's stop signals are for the game thread; the writer never takes them.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    thread_ = std::thread([this] { run(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
#endif
}

WriteQueue::~WriteQueue() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lk(m_);
        stop_ = true;
        held_ = false;
        sleeping_ = false;
    }
    wake_.notify_one();
    thread_.join();
}

void WriteQueue::perform(const Job& job) {
    WriteResult r = write_(job.path, job.bytes, job.durable);
    if (r.ok) {
        if (failing_.erase(job.path) && job.log) job.log->info("Save file written again to " + job.path);
        return;
    }
    if (failing_.insert(job.path).second && job.log)
        job.log->error("Save file not written to " + job.path + ": " + r.error);
    std::lock_guard lk(m_);
    failed_ = true;
}

void WriteQueue::submit(std::string path, std::vector<uint8_t> bytes, bool durable, Log& log) {
    if (!thread_.joinable()) {
        perform(Job{std::move(path), std::move(bytes), durable, &log});
        return;
    }
    bool wake = false;
    std::vector<Job> spent;
    {
        std::lock_guard lk(m_);
        spent.swap(spent_);
        Job* same = nullptr;
        for (Job& j : jobs_)
            if (j.path == path) same = &j;
        if (same) {
            std::swap(same->bytes, bytes); // the older bytes go with `bytes`, freed here
            same->durable = same->durable || durable;
            same->log = &log;
        } else {
            jobs_.push_back(Job{std::move(path), std::move(bytes), durable, &log});
        }
        if (sleeping_) {
            sleeping_ = false;
            wake = true;
        }
    }
    if (wake) wake_.notify_one();
}

bool WriteQueue::drain() {
    std::unique_lock lk(m_);
    if (!jobs_.empty() || busy_) {
        sleeping_ = false;
        urgent_ = true;
        wake_.notify_one();
        done_.wait(lk, [&] { return jobs_.empty() && !busy_; });
    }
    bool ok = !failed_;
    failed_ = false;
    return ok;
}

size_t WriteQueue::waiting() const {
    std::lock_guard lk(m_);
    return jobs_.size();
}

std::optional<std::vector<uint8_t>> WriteQueue::latest(const std::string& path) const {
    std::lock_guard lk(m_);
    for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it)
        if (it->path == path) return it->bytes;
    if (current_ && current_->path == path) return current_->bytes;
    return std::nullopt;
}

void WriteQueue::hold(bool on) {
    {
        std::lock_guard lk(m_);
        held_ = on;
        sleeping_ = false;
    }
    wake_.notify_one();
}

void WriteQueue::run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lk(m_);
    int idle = 0;
    Clock::time_point nextRound{};
    size_t leftInRound = 0;
    for (;;) {
        if (!jobs_.empty() && !held_) {
            if (leftInRound == 0) {
                // A new round: the writes waiting now. Until its time comes, more saves coalesce.
                if (!urgent_ && !stop_ && Clock::now() < nextRound) {
                    wake_.wait_until(lk, nextRound, [&] { return urgent_ || stop_ || held_; });
                    continue;
                }
                nextRound = Clock::now() + kRound;
                leftInRound = jobs_.size();
            }
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            --leftInRound;
            busy_ = true;
            current_ = &job;
            lk.unlock();
            perform(job);
            lk.lock();
            current_ = nullptr;
            spent_.push_back(std::move(job));
            busy_ = false;
            if (jobs_.empty()) {
                urgent_ = false;
                leftInRound = 0;
                done_.notify_all();
            }
            idle = 0;
            continue;
        }
        if (stop_) break;
        if (!held_ && idle < kPollsBeforeSleep) {
            ++idle;
            wake_.wait_for(lk, kPoll);
        } else {
            sleeping_ = true;
            wake_.wait(lk, [&] { return !sleeping_ || stop_; });
            sleeping_ = false;
            idle = 0;
        }
    }
    done_.notify_all();
}

} // namespace engine
