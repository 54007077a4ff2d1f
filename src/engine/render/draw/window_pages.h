// The targets that the interface's model windows draw into. The windows of a frame share pages about as wide as the
// screen: a software renderer then works on one large picture, on all its threads, where it would wait on many small
// ones, and smooths them all in one go.
#pragma once

#include <list>
#include <optional>

#include "engine/render/antialiasing.h"
#include "engine/render/draw/canvas3d.h"
#include "engine/render/draw/edge_filter.h"
#include "engine/render/sprite_batch.h"

namespace gridhold::render {

class WindowPages {
public:
    explicit WindowPages(Antialiasing antialiasing) : antialiasing_(antialiasing) {}

    // Binds room for a window of `size` pixels, transparent, with the viewport on it, for what lies under its models
    // and for the models. Gives where the finished picture will be.
    Sprite Open(glm::ivec2 size);
    // What is drawn over the models of the window last opened, from this view. The canvas's air is taken from it.
    void AddAir(Canvas3D& canvas);
    // Smooths every window opened since the last call, and draws their air. Their pictures are then ready.
    void Finish(Canvas3D& canvas);
    // Frees the pages that no window used.
    void EndFrame();

private:
    struct Page {
        Page(glm::ivec2 size, Antialiasing antialiasing);

        // What the interface shows; it takes the models too when nothing smooths them.
        gl::RenderTarget picture;
        // With samples, or to be filtered.
        std::optional<gl::RenderTarget> drawn;
        glm::ivec2 shelf{0};  // The corner of the row being filled, and how far along it is.
        int shelfHeight = 0;
        int reach = 0;  // From the first shelf to the top of the last.
        bool used = false;
        std::vector<PixelBox> unfinished;

        const gl::RenderTarget& Drawn() const { return drawn ? *drawn : picture; }
        bool Place(glm::ivec2 size, glm::ivec2& corner);
    };

    struct Air {
        Page* page;
        PixelBox box;
        glm::mat4 viewProjection;
        std::vector<QuadBatch::Vertex> quads;
    };

    Page& PageFor(glm::ivec2 size, glm::ivec2& corner);

    Antialiasing antialiasing_;
    EdgeFilter filter_;
    std::list<Page> pages_;
    glm::ivec2 screen_{0};
    int neededHeight_ = 0;  // By last frame's windows, on one page.
    Page* last_ = nullptr;
    PixelBox lastBox_;
    std::vector<Air> air_;
};

}  // namespace gridhold::render
