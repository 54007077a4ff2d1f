/*
 * Sits in front of a real back end, gives some requests a prepared answer and holds answers back.
 * Call and Send both pass through Intercept, which counts the request and uses up one turn of the
 * first matching rule. Answers to Send wait in held_ until Poll hands them to their callbacks.
 * CommitFrame flushes when a write with a callback was passed on since the last commit.
 */
#include "pilot/faulty_backend.h"

#include <algorithm>
#include <utility>

namespace gridhold {

bool FaultyBackend::Rule::Matches(const BackendRequest& request) const {
    const bool forTable =
        request.subject == table || std::ranges::count(request.writes, table, &BackendWrite::table) > 0;
    // A used-up rule stays in the list with amount 0 and no longer matches, so the next rule gets
    // its turn.
    return op == request.op && amount > 0 && (table.empty() || forTable);
}

void FaultyBackend::Fail(BackendOp op, int times, std::string table) {
    Answer(op, BackendResult::Failure(BackendStatus::kUnavailable, "made to fail"), times, std::move(table));
}

void FaultyBackend::Answer(BackendOp op, BackendResult result, int times, std::string table) {
    answers_.push_back({op, std::move(table), times, std::move(result)});
}

void FaultyBackend::Delay(BackendOp op, int polls, std::string table) {
    delays_.push_back({op, std::move(table), polls});
}

void FaultyBackend::Heal() {
    answers_.clear();
    delays_.clear();
}

int FaultyBackend::Count(BackendOp op) const { return counts_.contains(op) ? counts_.at(op) : 0; }

const BackendResult* FaultyBackend::Intercept(const BackendRequest& request) {
    ++counts_[request.op];
    for (Rule& rule : answers_) {
        if (!rule.Matches(request)) continue;
        --rule.amount;
        // Points into answers_, so callers copy the result before the rules can change.
        return &rule.result;
    }
    return nullptr;
}

BackendResult FaultyBackend::Call(const BackendRequest& request) {
    const BackendResult* forced = Intercept(request);
    return forced ? *forced : real_->Call(request);
}

void FaultyBackend::Send(const BackendRequest& request, Callback done) {
    const BackendResult* forced = Intercept(request);
    if (!done) {
        if (!forced) real_->Send(request, {});
        return;
    }

    const auto delay = std::ranges::find_if(delays_, [&](const Rule& rule) { return rule.Matches(request); });
    // The delay is fixed when the request is sent, which is why Heal does not shorten it. Forced
    // answers are held back too.
    Callback hold = [this, polls = delay == delays_.end() ? 0 : delay->amount, done](const BackendResult& result) {
        held_.push_back({polls, done, result});
    };
    if (forced) return hold(*forced);
    writeAwaited_ = writeAwaited_ || !request.writes.empty();
    real_->Send(request, std::move(hold));
}

void FaultyBackend::Poll() {
    real_->Poll();
    std::vector<Held> due;
    // held_ is emptied first, so answers not yet due can go back into it. A delay of 2 is passed
    // over twice and delivered by the third poll. Callbacks run after this loop, so a Send made by
    // one can add to held_ freely.
    for (Held& answer : std::exchange(held_, {})) (answer.polls-- > 0 ? held_ : due).push_back(std::move(answer));
    for (const Held& answer : due) answer.done(answer.result);
}

void FaultyBackend::CommitFrame() {
    if (std::exchange(writeAwaited_, false)) {
        real_->Flush();
    } else {
        real_->CommitFrame();
    }
}

}  // namespace gridhold
