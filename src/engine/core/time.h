// The clocks, as they stood when the frame began. Game time is scaled and a frame's share of it is capped; real time
// is neither, and keeps counting while the device sleeps. Both come from the host, so a test can skip hours.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/service.h"

namespace gridhold {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// What the host's clocks show.
struct ClockReading {
    double realSeconds = 0;  // since the start
    UtcTime utc;
};

class Time : public Service<Time> {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    explicit Time(ClockReading start) : reading_(start) {}

    // This frame's share of game time. Step handlers use kStep instead.
    static float Delta() { return Get().delta_; }
    static double Now() { return Get().now_; }
    static float Scale() { return Get().scale_; }
    static void SetScale(float scale) { Get().scale_ = scale; }

    static float RealDelta() { return Get().realDelta_; }
    static double Real() { return Get().reading_.realSeconds; }
    static UtcTime Utc() { return Get().reading_.utc; }

    static std::uint64_t Frame() { return Get().frame_; }

    void BeginFrame(ClockReading reading);

private:
    ClockReading reading_;
    double now_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace gridhold
