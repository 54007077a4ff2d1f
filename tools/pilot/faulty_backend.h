// A back end that fails or answers late on demand, wrapped around a real one.
//
// It also makes runs repeatable: a write that someone waits for is answered in the very next poll, however slow the
// disk and however fast the frames.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace gridhold {

class FaultyBackend final : public Backend {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    explicit FaultyBackend(std::unique_ptr<Backend> real) : real_(std::move(real)) {}

    // The next `times` requests of that kind, or only those for `table`, never reach the real back end. They fail...
    void Fail(BackendOp op, int times = kAlways, std::string table = {});
    // ...or get this answer.
    void Answer(BackendOp op, BackendResult result, int times = kAlways, std::string table = {});
    // Answers of that kind, or only those for `table`, come this many polls late.
    void Delay(BackendOp op, int polls, std::string table = {});
    // Forgets the three above. Answers that are already late stay late.
    void Heal();
    // How many requests of that kind there have been.
    int Count(BackendOp op) const;
    Backend& Real() { return *real_; }

    BackendResult Call(const BackendRequest& request) override;
    void Send(const BackendRequest& request, Callback done) override;
    bool IsInitialized() const override { return real_->IsInitialized(); }
    void Poll() override;
    void CommitFrame() override;
    bool Flush() override { return real_->Flush(); }
    const std::string& SaveFault() const override { return real_->SaveFault(); }

private:
    struct Rule {
        BackendOp op;
        std::string table;
        int amount;
        BackendResult result{};

        bool Matches(const BackendRequest& request) const;
    };
    struct Held {
        int polls;
        Callback done;
        BackendResult result;
    };

    const BackendResult* Intercept(const BackendRequest& request);

    std::unique_ptr<Backend> real_;
    std::vector<Rule> answers_;
    std::vector<Rule> delays_;
    std::vector<Held> held_;
    std::map<BackendOp, int> counts_;
    bool writeAwaited_ = false;
};

}  // namespace gridhold
