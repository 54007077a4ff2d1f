/*
 * Takes commits off the submitting thread. Submit merges a batch into pending_ and counts it; the
 * worker takes all that is pending, commits it with the mutex released, then publishes the new
 * count or the fault. One condition variable wakes both the worker and those waiting in Flush.
 */
#include "platform/backend/save_writer.h"

#include <chrono>
#include <utility>

namespace gridhold {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

SaveWriter::SaveWriter(SaveDatabase& database) : database_(database), thread_([this] { Work(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveWriter::Submit(SaveBatch batch) {
    {
        const std::scoped_lock lock(mutex_);
        pending_.Append(std::move(batch));
        ++submitted_;
    }
    changed_.notify_all();
}

std::uint64_t SaveWriter::Submitted() {
    const std::scoped_lock lock(mutex_);
    return submitted_;
}

std::uint64_t SaveWriter::Committed() {
    const std::scoped_lock lock(mutex_);
    return committed_;
}

std::string SaveWriter::Fault() {
    const std::scoped_lock lock(mutex_);
    return fault_;
}

bool SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t flush = ++flushesAsked_;
    changed_.notify_all();
    // An attempt serves only the flushes asked for before it began, so one already running does
    // not answer this call.
    changed_.wait(lock, [&] { return committed_ == submitted_ || flushesServed_ >= flush; });
    flushesServed_ = flush;
    return committed_ == submitted_;
}

void SaveWriter::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (fault_.empty()) {
            changed_.wait(lock, [&] { return stopping_ || committed_ < submitted_; });
        } else {
            // After a fault new batches do not wake the worker; it tries again after a second, or
            // at once for a flush.
            changed_.wait_for(lock, kRetryDelay, [&] { return stopping_ || flushesServed_ < flushesAsked_; });
        }
        if (stopping_) return;
        Attempt(lock);
    }
}

void SaveWriter::Attempt(std::unique_lock<std::mutex>& lock) {
    SaveBatch batch = std::exchange(pending_, {});
    // Read under the same lock as the batch: if 3 to 5 are taken and 6 arrives during the commit,
    // committed_ becomes 5.
    const std::uint64_t last = submitted_;
    const std::uint64_t flush = flushesAsked_;

    lock.unlock();
    const Status stored = database_.Commit(batch);
    lock.lock();

    if (stored) {
        committed_ = last;
        fault_.clear();
    } else {
        // The failed batch goes first, so that values submitted meanwhile replace its own.
        batch.Append(std::move(pending_));
        pending_ = std::move(batch);
        fault_ = stored.Error().message;
    }
    flushesServed_ = flush;
    changed_.notify_all();
}

}  // namespace gridhold
