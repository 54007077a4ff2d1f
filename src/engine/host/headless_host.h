// Runs the engine with no window, no sound device and a clock of its own, as fast as the processor allows.
#pragma once

#include "engine/host/engine.h"

namespace gridhold {

class HeadlessHost {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr UtcTime kDefaultStart = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1};

    explicit HeadlessHost(Device device, std::uint64_t seed = 1, UtcTime start = kDefaultStart);

    void RunFrame(double seconds = kFrameSeconds);
    void RunFor(double seconds);
    // Real time passes with no frames, as when the phone sleeps.
    void Sleep(double seconds) { realSeconds_ += seconds; }
    UtcTime Utc() const;

    // These reach the game in the next frame.
    void Touch(TouchEvent::Phase phase, Vec2 position) { input_.touches.push_back({phase, position}); }
    void TurnWheel(float notches) { input_.wheel += notches; }
    void PressBack() { input_.back = true; }

private:
    UtcTime start_;
    double realSeconds_ = 0;
    InputFrame input_;
    Engine engine_;
};

}  // namespace gridhold
