/*
 * Keeps a register of canvases and converts between screen pixels and canvas units, both ways
 * through the same view area.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/application.h"

namespace gridhold::ui {
namespace {

// Oldest first.
std::vector<Canvas*> allCanvases;

}  // namespace

Box2 ViewArea() {
    // At least one pixel each way, which keeps the divisions below from meeting zero.
    const Vec2 screen = glm::max(Application::ScreenSize(), Vec2(1));
    const float width = std::min(screen.x, std::ceil(screen.y * kCanvasWidth / kCanvasLeastHeight));
    // A 2000 by 1920 screen gives a width of 1080 and a left edge of 460.
    const float left = std::floor((screen.x - width) / 2);
    return {{left, 0}, {left + width, screen.y}};
}

Vec2 CanvasSize() {
    const Vec2 view = ViewArea().Size();
    // The width was rounded up, so a wide screen 1000 pixels high gives 563 and a height of about
    // 1918, which is raised to 1920.
    return {kCanvasWidth, std::max(kCanvasLeastHeight, view.y * kCanvasWidth / view.x)};
}

Vec2 ScreenToCanvas(Vec2 screenPoint) { return (screenPoint - ViewArea().min) * (CanvasSize() / ViewArea().Size()); }

Vec2 CanvasToScreen(Vec2 canvasPoint) { return canvasPoint * (ViewArea().Size() / CanvasSize()) + ViewArea().min; }

Canvas::Canvas(int order) : order_(order) { allCanvases.push_back(this); }

Canvas::~Canvas() { std::erase(allCanvases, this); }

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown = allCanvases;
    std::erase_if(shown, [](const Canvas* canvas) { return !canvas->IsLive(); });
    // Stable, so canvases of equal order stay in order of creation.
    std::ranges::stable_sort(shown, {}, &Canvas::Order);
    return shown;
}

}  // namespace gridhold::ui
