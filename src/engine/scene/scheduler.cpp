#include "engine/scene/scheduler.h"

#include "engine/core/time.h"

namespace gridhold {
namespace {

// Six frames of 1/60 s must count as 0.1 s, however their sum was rounded.
constexpr double kTimeSlack = 1e-5;

bool IsDueThisFrame(const Task& task) {
    if (task.waitFrame == Time::Frame()) return false;
    if (task.waitKind == Wait::Kind::GameTime) return Time::Now() >= task.wakeTime;
    return task.waitKind == Wait::Kind::RealTime && Time::Real() >= task.wakeTime && !task.awaited.IsRunning();
}

}  // namespace

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (promise.caller) return promise.task->innermost = promise.caller;
    promise.task->ended = true;
    return std::noop_coroutine();
}

Routine::Frame Routine::Call::await_suspend(Frame caller) const {
    Task* task = caller.promise().task;
    callee.promise() = {task, caller};
    return task->innermost = callee;
}

void Wait::await_suspend(Routine::Frame frame) const {
    Task& task = *frame.promise().task;
    task.waitKind = kind;
    task.waitFrame = Time::Frame();
    task.wakeTime = (kind == Kind::GameTime ? Time::Now() : Time::Real()) + seconds - kTimeSlack;
}

RoutineHandle::RoutineHandle(Task& task) : task_(task) {}

bool RoutineHandle::IsRunning() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() const {
    if (task_) task_->ended = true;
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    NextFrame().await_suspend(frame);
    frame.promise().task->awaited = *this;
}

RoutineHandle Scheduler::Start(Routine routine, Ticket starter, Ticket activity, std::string_view name) {
    if (!routine.frame_) return {};
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.innermost = routine.frame_;
    task.innermost.promise().task = &task;
    task.routine = std::move(routine);
    task.starter = starter;
    task.activity = activity;
    task.name = name;
    task.innermost.resume();
    return RoutineHandle(task);
}

void Scheduler::Stop(Ticket starter, std::string_view name) {
    for (const auto& task : tasks_) task->ended |= task->starter == starter && task->name == name;
}

void Scheduler::StopAll(Ticket starter) {
    for (const auto& task : tasks_) task->ended |= task->starter == starter;
}

void Scheduler::RunFrame() { ResumeWhere(IsDueThisFrame); }

void Scheduler::RunStep() {
    ResumeWhere([](const Task& task) { return task.waitKind == Wait::Kind::Step; });
}

void Scheduler::RunEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.waitKind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::ResumeWhere(bool (*isDue)(const Task&)) {
    // By index, and not beyond today's last: resuming may start more.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        const Task& task = *tasks_[i];
        if (task.IsRunning() && isDue(task)) task.innermost.resume();
    }
}

}  // namespace gridhold
