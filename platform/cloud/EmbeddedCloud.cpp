/*
 * Runs submitted jobs on one worker thread, which also polls the store's changes between batches.
 * submit and the worker share the queue, the unfinished count and the stop flag under mutex_;
 * wake_ rouses the worker, and done_ tells awaitAnswers that the count moved.
 */
#include "platform/cloud/EmbeddedCloud.hpp"

namespace paw::platform {

EmbeddedCloud::EmbeddedCloud(Settings settings)
    : CoreCloud(std::move(settings)), worker_([this] { loop(); }) {}

EmbeddedCloud::~EmbeddedCloud() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Joined before the store closes, since the worker uses it. A batch already taken is finished
    // first; jobs still in the queue are not run.
    worker_.join();
    closeStore();
}

void EmbeddedCloud::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    wake_.notify_one();
}

bool EmbeddedCloud::awaitAnswers(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

void EmbeddedCloud::loop() {
    auto nextPoll = std::chrono::steady_clock::now();
    for (;;) {
        std::deque<Job> ready;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_until(lock, nextPoll, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            ready.swap(jobs_);
        }
        for (Job& job : ready) {
            execute(job);
            {
                // Counted down only after execute, so a job taken from the queue but not finished
                // still holds awaitAnswers.
                std::lock_guard lock(mutex_);
                --unfinished_;
            }
            done_.notify_all();
        }
        if (std::chrono::steady_clock::now() >= nextPoll) {
            pollChanges();
            nextPoll = std::chrono::steady_clock::now() + kPollPeriod;
        }
    }
}

} // namespace paw::platform
