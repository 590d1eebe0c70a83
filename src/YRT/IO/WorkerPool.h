#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace YRT {

/// Threads that share the pieces of one job at a time, the calling thread among them.
///
/// A job's work must not throw, log or reach the registry: those belong to the caller's thread.
class WorkerPool {
public:
    /// `threads` in all, the caller's included: a pool of one starts no thread. Fewer when the system
    /// cannot start them all.
    explicit WorkerPool(unsigned threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    unsigned Threads() const { return static_cast<unsigned>(workers_.size()) + 1; }

    /// Runs `work` on 0 to `count` - 1, each once, and returns when all of them have finished.
    void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
        Start(count, work);
        Finish();
    }
    /// Runs `work` the same way, but returns at once, so that the caller's thread can do something else
    /// meanwhile. `work` must stay alive until Finish.
    void Start(std::size_t count, const std::function<void(std::size_t)>& work);
    /// Takes part in the job that Start began, and returns when all of its pieces have finished.
    void Finish();

private:
    void Serve();
    void TakePieces(const std::function<void(std::size_t)>& work);
    /// Waits a little without sleeping until `done` answers true, and tells whether it did. A worker that
    /// sleeps between jobs costs a system call and a wake-up for each, which may be longer than the job.
    template <class Done>
    static bool Spin(Done done);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    // A worker that joins a job counts in active_ until it has taken its last piece, so that the next job
    // waits for it: it must never take a later job's piece with an earlier job's work.
    // They change only with the mutex held; those that are atomic are also watched without it.
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> active_{0};
    std::atomic<std::uint64_t> job_{0};
    std::atomic<bool> stopping_{false};
};

}  // namespace YRT
