#include "engine/render/draw/window_pages.h"

#include "engine/core/application.h"

namespace gridhold::render {
namespace {

constexpr int kWindowSamples = 4;
// Transparent pixels between windows, wide enough that neither scaling nor the edge filter reaches a neighbour.
constexpr int kWindowGutter = 4;
constexpr int kPageHeightStep = 64;
constexpr int kLargestPage = 4096;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

WindowPages::Page::Page(glm::ivec2 size, Antialiasing antialiasing)
    : picture(size, 0, antialiasing == Antialiasing::Off) {
    if (antialiasing == Antialiasing::Samples) drawn.emplace(size, kWindowSamples);
    if (antialiasing == Antialiasing::Filter) drawn.emplace(size);
}

bool WindowPages::Page::Place(glm::ivec2 size, glm::ivec2& corner) {
    const glm::ivec2 room = picture.Size();
    const glm::ivec2 taken = size + 2 * kWindowGutter;
    if (shelf.x + taken.x > room.x) shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
    if (shelf.x + taken.x > room.x || shelf.y + taken.y > room.y) return false;
    corner = shelf + kWindowGutter;
    shelf.x += taken.x;
    shelfHeight = std::max(shelfHeight, taken.y);
    reach = std::max(reach, shelf.y + shelfHeight);
    return true;
}

WindowPages::Page& WindowPages::PageFor(glm::ivec2 size, glm::ivec2& corner) {
    const glm::ivec2 screen = glm::clamp(glm::ivec2(Application::ScreenSize()), 1, kLargestPage);
    if (screen != screen_) {
        pages_.clear();
        screen_ = screen;
        neededHeight_ = 0;
    }
    for (Page& page : pages_) {
        if (page.Place(size, corner)) return page;
    }
    // The first page holds what last frame's windows needed, so that a screen that stays as it is draws on one.
    const int height = pages_.empty() && neededHeight_ > 0 ? neededHeight_ : screen_.y;
    const glm::ivec2 pageSize =
        glm::min(glm::max(glm::ivec2(screen_.x, height), size + 2 * kWindowGutter), kLargestPage);
    Page& page = pages_.emplace_back(pageSize, antialiasing_);
    if (!page.Place(size, corner)) corner = glm::ivec2(0);
    return page;
}

Sprite WindowPages::Open(glm::ivec2 size) {
    glm::ivec2 corner;
    Page& page = PageFor(size, corner);
    page.Drawn().Bind();
    if (!std::exchange(page.used, true)) gl::Clear(glm::vec4(0));
    glViewport(corner.x, corner.y, size.x, size.y);
    last_ = &page;
    lastBox_ = {corner, size};
    // The filter also clears the gutter, which may hold what an earlier frame drew there.
    if (page.drawn) page.unfinished.push_back({corner - kWindowGutter, size + 2 * kWindowGutter});

    const glm::vec2 whole(page.picture.Size());
    return {page.picture.Color().Id(), {glm::vec2(corner) / whole, glm::vec2(corner + size) / whole}};
}

void WindowPages::AddAir(Canvas3D& canvas) {
    // Over samples, air looks as it would over their blend; only the filter must see the models alone.
    if (antialiasing_ != Antialiasing::Filter) return canvas.DrawAir();
    std::vector<QuadBatch::Vertex> quads = canvas.TakeAir();
    if (!quads.empty()) air_.push_back({last_, lastBox_, canvas.CurrentView().ViewProjection(), std::move(quads)});
}

void WindowPages::Finish(Canvas3D& canvas) {
    for (Page& page : pages_) {
        if (page.unfinished.empty()) continue;
        page.picture.Bind();
        if (antialiasing_ == Antialiasing::Samples) {
            // One copy of the rows in use, rather than one for each window.
            const glm::ivec2 top = glm::min(glm::ivec2(page.picture.Size().x, page.reach), page.picture.Size());
            page.drawn->CopyTo(page.picture.Id(), {0, 0}, {0, 0}, top);
        } else {
            filter_.Draw(page.drawn->Color(), page.unfinished, true);
        }
        page.unfinished.clear();
    }
    for (Air& air : air_) {
        air.page->picture.Bind();
        glViewport(air.box.corner.x, air.box.corner.y, air.box.size.x, air.box.size.y);
        canvas.DrawAir(air.viewProjection, std::move(air.quads));
    }
    air_.clear();
}

void WindowPages::EndFrame() {
    std::erase_if(pages_, [](const Page& page) { return !page.used; });
    int needed = 0;
    int shared = 0;
    int sharedHeight = 0;
    for (const Page& page : pages_) {
        if (page.picture.Size().x != screen_.x) continue;  // A window wider than the screen has a page of its own.
        needed += page.reach;
        sharedHeight = page.picture.Size().y;
        ++shared;
    }
    neededHeight_ = std::min(RoundUp(needed, kPageHeightStep), kLargestPage);
    // Windows that spilled onto another page, or a page far larger than they need, go on one of the right size.
    const bool crowded = shared > 1 && neededHeight_ < kLargestPage;
    const bool roomy = shared == 1 && sharedHeight > 2 * neededHeight_ + kPageHeightStep;
    if (crowded || roomy) pages_.clear();
    for (Page& page : pages_) {
        page.used = false;
        page.shelf = glm::ivec2(0);
        page.shelfHeight = page.reach = 0;
    }
    last_ = nullptr;
}

}  // namespace gridhold::render
