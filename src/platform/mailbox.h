// Holds a service's answers until the next frame's poll, so that none arrives in the middle of the call that asked.
#pragma once

#include <vector>

#include "engine/core/signal.h"

namespace gridhold {

class Mailbox : Tracked {
public:
    // The engine must exist.
    Mailbox();

    void Post(Action answer) { answers_.push_back(std::move(answer)); }

private:
    std::vector<Action> answers_;
};

}  // namespace gridhold
