#include "engine/host/window_host.h"

#include <ctime>
#include <thread>

#include "engine/audio/mixer_output.h"

namespace gridhold {
namespace {

using namespace std::chrono;

constexpr milliseconds kMinimisedNap{100};

// Unlike the steady clock, this one counts while the machine is suspended.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return duration<double>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec)).count();
}

}  // namespace

Result<std::unique_ptr<WindowHost>> WindowHost::Open(const WindowOptions& options, Device device, std::uint64_t seed) {
    Result<std::unique_ptr<DesktopWindow>> window = DesktopWindow::Open(options);
    if (!window) return window.Error();
    device.screenSize = (*window)->PixelSize();
    device.systemLanguage = DesktopWindow::SystemLanguage();
    return std::unique_ptr<WindowHost>(
        new WindowHost(std::move(*window), options.antialiasing, std::move(device), seed));
}

WindowHost::WindowHost(std::unique_ptr<DesktopWindow> window, std::optional<Antialiasing> antialiasing, Device device,
                       std::uint64_t seed)
    : startSeconds_(SecondsSinceBoot()),
      window_(std::move(window)),
      audio_(OpenMixerOutput()),
      renderer_(antialiasing),
      engine_(std::move(device), seed, ReadClocks()) {
    Application::Get().urlRequested.Connect(DesktopWindow::OpenUrl);
}

void WindowHost::Run() {
    steady_clock::time_point nextFrame = steady_clock::now();
    while (!Application::IsQuitting() && !window_->WasClosed()) {
        InputFrame input = window_->TakeInput();
        // A release that comes with the minimising must still arrive, or the finger would stay down.
        if (window_->IsVisible() || !input.touches.empty()) RunFrame(std::move(input));

        const nanoseconds period = nanoseconds(seconds(1)) / Application::TargetFrameRate();
        nextFrame = std::max(nextFrame + (window_->IsVisible() ? period : kMinimisedNap), steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void WindowHost::RunFrame(InputFrame input) {
    Application::Get().SetScreenSize(window_->PixelSize());
    engine_.RunFrame(ReadClocks(), std::move(input));
    // The last frame is swapped in once this one is laid out, which gives the renderer the time to finish it.
    renderer_.DrawFrame([this] {
        if (presented_) window_->Swap();
    });
    renderer_.Present();
    presented_ = true;
}

ClockReading WindowHost::ReadClocks() const {
    return {SecondsSinceBoot() - startSeconds_, floor<milliseconds>(system_clock::now())};
}

}  // namespace gridhold
