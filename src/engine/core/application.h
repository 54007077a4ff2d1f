// What the game may know and ask of the device that it runs on.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace gridhold {

struct Device {
    std::filesystem::path dataFolder;
    std::string appVersion;
    std::string systemLanguage = "en";  // ISO 639-1
    Vec2 screenSize{540, 960};          // in pixels
};

class Application : public Service<Application> {
public:
    explicit Application(Device device) : device_(std::move(device)) {}

    static const std::filesystem::path& DataFolder() { return Get().device_.dataFolder; }
    static const std::string& Version() { return Get().device_.appVersion; }
    static const std::string& SystemLanguage() { return Get().device_.systemLanguage; }

    static Vec2 ScreenSize() { return Get().device_.screenSize; }
    // The part of the screen that no notch covers; in a window, all of it.
    static Box2 SafeArea() { return {Vec2{0}, ScreenSize()}; }

    static int TargetFrameRate() { return Get().targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate_ = framesPerSecond; }

    static void OpenUrl(const std::string& url) { Get().urlRequested.Emit(url); }

    // The frame runs to its end; then the host leaves the scene and stops.
    static void Quit() { Get().quitting_ = true; }
    static bool IsQuitting() { return Get().quitting_; }

    // For the host.
    void SetScreenSize(Vec2 pixels) { device_.screenSize = pixels; }
    Signal<const std::string&> urlRequested;

private:
    Device device_;
    int targetFrameRate_ = 30;
    bool quitting_ = false;
};

}  // namespace gridhold
