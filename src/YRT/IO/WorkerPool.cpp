#include <YRT/IO/WorkerPool.h>

#include <chrono>
#include <system_error>

namespace YRT {

WorkerPool::WorkerPool(unsigned threads) {
    try {
        for (unsigned i = 1; i < threads; ++i) workers_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
        // A system short of threads leaves the work to those there are, down to the caller's alone.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Start(std::size_t count, const std::function<void(std::size_t)>& work) {
    Spin([this] { return active_ == 0; });
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return active_ == 0; });
        work_ = &work;
        count_ = count;
        next_ = 0;
        ++job_;
    }
    started_.notify_all();
}

void WorkerPool::Finish() {
    if (work_) TakePieces(*work_);
    // Every piece has been taken; the workers still in the job are finishing theirs.
    if (Spin([this] { return active_ == 0; })) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return active_ == 0; });
}

template <class Done>
bool WorkerPool::Spin(Done done) {
    // About a tenth of a millisecond: longer than the hand-over between two blocks of a large array, short
    // enough that an idle pool soon gives its processors back.
    constexpr auto kSpinTime = std::chrono::microseconds(100);
    constexpr int kChecksBetweenClocks = 64;
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    do {
        for (int i = 0; i != kChecksBetweenClocks; ++i) {
            if (done()) return true;
        }
    } while (std::chrono::steady_clock::now() < until);
    return done();
}

void WorkerPool::TakePieces(const std::function<void(std::size_t)>& work) {
    for (std::size_t piece = next_++; piece < count_; piece = next_++) work(piece);
}

void WorkerPool::Serve() {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        lock.unlock();
        Spin([&] { return stopping_ || job_ != seen; });
        lock.lock();
        started_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        const std::function<void(std::size_t)>& work = *work_;
        ++active_;
        lock.unlock();
        TakePieces(work);
        lock.lock();
        if (--active_ == 0) finished_.notify_all();
    }
}

}  // namespace YRT
