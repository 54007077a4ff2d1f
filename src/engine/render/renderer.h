// Draws frames: the world through the main camera, the bars and numbers over it, then the interface.
// It needs an OpenGL ES 3 context that is current for all its life, and a running engine while it draws.
// A host that never draws never makes one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/render/antialiasing.h"
#include "engine/render/bitmap.h"

namespace gridhold {

namespace render {
class WorldPainter;
}

struct FrameFigures {
    int drawCalls = 0;
    int triangles = 0;
    int stillLayers = 0;  // Stretches of the interface drawn from a picture of them.
};

class Renderer : public Service<Renderer> {
public:
    // None takes what the context's renderer affords.
    explicit Renderer(std::optional<Antialiasing> antialiasing = {});
    ~Renderer();

    // Draws the game as it stands, at the application's screen size, into a frame of the renderer's own.
    // `showLast` runs once this frame is laid out and before it is drawn, which is when a window shows the last one:
    // a renderer on the processor finishes that frame while this one is laid out.
    FrameFigures DrawFrame(const Action& showLast = {});

    // These take the last frame drawn. Present copies it to the context's window, ready for a swap.
    void Present() const;
    Bitmap ReadFrame() const;
    Status SavePng(const std::filesystem::path& file) const;
    // Returns once the frame is really drawn; for measuring.
    void Finish() const;

    render::WorldPainter& Painter();
    Antialiasing Smoothing() const;

    // Makes "portrait:<model>" a picture that the interface can show. The engine does this when it starts.
    static void DefinePortraits();

private:
    struct State;

    void DrawInterface(std::optional<Color> ground);

    std::unique_ptr<State> state_;
};

}  // namespace gridhold
