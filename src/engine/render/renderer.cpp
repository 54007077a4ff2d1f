#include "engine/render/renderer.h"

#include <SDL_image.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw/portrait.h"
#include "engine/render/draw/world_painter.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system.h"

namespace gridhold {

namespace {

// Beside a view narrower than the screen, and behind an interface with no world.
constexpr Color kBars{0, 0, 0, 1};

std::string_view RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
}

Antialiasing Decide(std::optional<Antialiasing> chosen) {
    const std::string_view renderer = RendererName();
    const Antialiasing antialiasing = chosen.value_or(AffordableAntialiasing(renderer));
    Log::Info("Drawing with {} on {}", NameOf(antialiasing), renderer);
    gl::KeepFences(IsSoftwareRenderer(renderer));
    return antialiasing;
}

}  // namespace

struct Renderer::State {
    explicit State(Antialiasing chosen) : antialiasing(chosen), painter(chosen) {}

    Antialiasing antialiasing;
    render::WorldPainter painter;
    SpriteBatch batch;
    gl::RenderTarget frame{{1, 1}};
};

Renderer::Renderer(std::optional<Antialiasing> antialiasing) : state_(std::make_unique<State>(Decide(antialiasing))) {}

Renderer::~Renderer() { gl::KeepFences(false); }

render::WorldPainter& Renderer::Painter() { return state_->painter; }

Antialiasing Renderer::Smoothing() const { return state_->antialiasing; }

FrameFigures Renderer::DrawFrame(const Action& showLast) {
    State& state = *state_;
    gl::FrameCounters() = {};
    const glm::ivec2 size = glm::max(glm::ivec2(Application::ScreenSize()), 1);
    if (size != state.frame.Size()) state.frame = gl::RenderTarget(size, 0, state.painter.DrawsModelsIntoFrame());

    // The interface first: the windows in it then have their pictures drawing while the world is painted, and the
    // world is left out when the interface hides it all.
    const Vec2 canvas = ui::CanvasSize();
    state.batch.Begin(canvas, (ui::CanvasToScreen(canvas).x - ui::CanvasToScreen({0, 0}).x) / canvas.x);
    ui::Draw(state.batch);
    state.painter.FinishWindows();

    const Camera* camera = Camera::Main();
    const bool worldShows = camera != nullptr && !state.batch.CoversView();
    if (worldShows) {
        Physics::Get().WithBodiesInterpolated([&] {
            state.painter.LayOutWorld(*camera);
            state.batch.Underneath([&] { state.painter.AddLabels(*camera, state.batch); });
        });
    }
    if (showLast) {
        // The swap would hand over what the interface has drawn, with no fence kept.
        gl::HandOver();
        showLast();
    }
    if (worldShows) {
        state.painter.DrawWorld(*camera, state.frame);
    } else {
        state.frame.Bind();
        gl::Clear(ToVector(kBars));
    }
    DrawInterface(worldShows ? std::nullopt : std::optional(kBars));
    state.painter.EndFrame();
    // A renderer on the processor draws the rest of the frame while the next one is played.
    gl::Submit();
    return {gl::FrameCounters().drawCalls, gl::FrameCounters().triangles, state.batch.StillLayerCount()};
}

void Renderer::DrawInterface(std::optional<Color> ground) {
    // Bound only now, for model windows and still layers draw elsewhere.
    state_->frame.Bind();
    const glm::ivec2 low = glm::round(ui::CanvasToScreen({0, 0}));
    const glm::ivec2 high = glm::round(ui::CanvasToScreen(ui::CanvasSize()));
    glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
    state_->batch.End(ground);
}

void Renderer::Present() const {
    state_->frame.CopyTo(0, {0, 0}, {0, 0}, state_->frame.Size());
    gl::BindFramebuffer(0);
    gl::Submit();
}

Bitmap Renderer::ReadFrame() const {
    const gl::RenderTarget& frame = state_->frame;
    return {frame.Size().x, frame.Size().y, frame.ReadPixels()};
}

Status Renderer::SavePng(const std::filesystem::path& file) const {
    Bitmap frame = ReadFrame();
    // The format leaves out the alpha, which means nothing on a screen.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                              frame.width * 4, SDL_PIXELFORMAT_XBGR8888);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return Fail("{}: {}", file.string(), SDL_GetError());
    return {};
}

void Renderer::Finish() const { gl::Finish(); }

void Renderer::DefinePortraits() {
    if (Pictures::Exists("portrait")) return;
    Pictures::DefinePainter("portrait", [](std::string_view model, int width, int height) {
        if (!Exists()) return Bitmap::Blank(width, height);
        return render::PaintPortrait(Get().Painter().Canvas(), model, {width, height});
    });
}

}  // namespace gridhold
