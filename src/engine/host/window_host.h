// Runs the engine in a window, on the system's clocks and devices.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace gridhold {

class WindowHost {
public:
    // The window decides the device's screen size and language. With no sound device the game is silent.
    static Result<std::unique_ptr<WindowHost>> Open(const WindowOptions& options, Device device, std::uint64_t seed);

    // Until the window is closed or the game quits. While it is minimised no frame runs, as on a phone that sleeps.
    void Run();

private:
    WindowHost(std::unique_ptr<DesktopWindow> window, std::optional<Antialiasing> antialiasing, Device device,
               std::uint64_t seed);

    ClockReading ReadClocks() const;
    void RunFrame(InputFrame input);

    double startSeconds_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<AudioOutput> audio_;
    Renderer renderer_;
    Engine engine_;
    bool presented_ = false;  // A frame waits in the window's back buffer for its swap.
};

}  // namespace gridhold
