// Times frames that are played and drawn as the window draws them, for the median that the README quotes: the mean of
// a few hundred frames hides how the usual one does behind the odd slow one. The window finishes the last frame while
// it lays out the next, so a frame's time runs from its start to the next one's.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace gridhold {

class DrawnFrames {
public:
    // Runs `work`, which plays a frame and draws it as the window does. Gives the seconds it took.
    template <class Work>
    double Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return seconds_.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    // As counters: the median and the slowest frame, in milliseconds. The label tells how edges were smoothed.
    void Report(benchmark::State& state) {
        if (Renderer::Exists()) Renderer::Get().Finish();
        if (Renderer::Exists()) state.SetLabel(std::string(NameOf(Renderer::Get().Smoothing())));
        if (seconds_.empty()) return;
        std::ranges::sort(seconds_);
        state.counters["median_ms"] = seconds_[seconds_.size() / 2] * 1000;
        state.counters["worst_ms"] = seconds_.back() * 1000;
    }

private:
    std::vector<double> seconds_;
};

}  // namespace gridhold
