/*
 * Feeds the engine from a clock that moves only when told to, and hands over the collected input
 * once.
 */
#include "engine/host/headless_host.h"

namespace gridhold {

HeadlessHost::HeadlessHost(Device device, std::uint64_t seed, UtcTime start)
    : start_(start), engine_(std::move(device), seed, {0, start}) {}

void HeadlessHost::RunFrame(double seconds) {
    realSeconds_ += seconds;
    engine_.RunFrame({realSeconds_, Utc()}, std::exchange(input_, {}));
}

void HeadlessHost::RunFor(double seconds) {
    // Half a second makes 30 frames; a span shorter than half a frame makes none.
    for (int frames = RoundHalfEven(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}

UtcTime HeadlessHost::Utc() const {
    return start_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(realSeconds_));
}

}  // namespace gridhold
