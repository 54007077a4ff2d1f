// Runs the started routines, each phase in the order in which they were started. Game code uses
// Component::StartRoutine and never needs this header.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace gridhold {

// A started routine, with the routines that it is awaiting inline.
struct Task : Tracked {
    Routine routine;
    Routine::Frame innermost;
    Ticket starter;
    Ticket activity;  // of the starter's object: hiding it ends the task
    std::string name;
    bool ended = false;

    Wait::Kind waitKind = Wait::Kind::GameTime;
    double wakeTime = 0;
    std::uint64_t waitFrame = 0;
    RoutineHandle awaited;

    bool IsRunning() const { return !ended && activity.Valid(); }
};

class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Routine routine, Ticket starter, Ticket activity, std::string_view name);
    void Stop(Ticket starter, std::string_view name);
    void StopAll(Ticket starter);

    void RunFrame();
    void RunStep();
    void RunEndOfFrame();
    // Frees the routines that have ended. None may be executing.
    void Sweep();

private:
    void ResumeWhere(bool (*isDue)(const Task&));

    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace gridhold
