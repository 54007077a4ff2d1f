// Commits batches on a thread of its own, in the order given. Batches that pile up go in one transaction, so the file
// always holds the state at the end of some batch. A commit that fails is kept and tried again.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend/save_database.h"

namespace gridhold {

class SaveWriter {
public:
    explicit SaveWriter(SaveDatabase& database);
    // Does not wait for what is pending: Flush() first.
    ~SaveWriter();

    void Submit(SaveBatch batch);
    // Batches are numbered from 1. These are the last one submitted and the last one on disk.
    std::uint64_t Submitted();
    std::uint64_t Committed();
    // Why the latest attempt failed; empty when it did not.
    std::string Fault();
    // Waits until everything is on disk (true) or a fresh attempt has failed.
    bool Flush();

private:
    void Work();
    void Attempt(std::unique_lock<std::mutex>& lock);

    SaveDatabase& database_;
    std::mutex mutex_;
    std::condition_variable changed_;
    SaveBatch pending_;
    std::uint64_t submitted_ = 0;
    std::uint64_t committed_ = 0;
    std::uint64_t flushesAsked_ = 0;
    std::uint64_t flushesServed_ = 0;
    std::string fault_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace gridhold
