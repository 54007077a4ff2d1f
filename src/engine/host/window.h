// A portrait window with an OpenGL ES 3 context, and the devices that belong to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/input.h"
#include "engine/core/result.h"
#include "engine/render/antialiasing.h"

struct SDL_Window;
union SDL_Event;

namespace gridhold {

struct WindowOptions {
    std::string title;
    std::string icon;                          // a picture
    std::optional<Vec2> size;                  // none: as much of a phone as fits the desktop
    std::optional<Antialiasing> antialiasing;  // none: what the renderer affords
};

class DesktopWindow {
public:
    static Result<std::unique_ptr<DesktopWindow>> Open(const WindowOptions& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    InputFrame TakeInput();
    bool WasClosed() const { return closed_; }
    bool IsVisible() const;
    // On a dense screen this is more than the size that the desktop reports.
    Vec2 PixelSize() const;
    void Swap();

    static std::string SystemLanguage();
    static void OpenUrl(const std::string& url);

private:
    DesktopWindow() = default;

    void SetIcon(const std::string& picture);
    void Read(const SDL_Event& event, InputFrame& input);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closed_ = false;
};

}  // namespace gridhold
