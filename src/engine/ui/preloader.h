// Has the pictures and letters of hidden screens made ahead of time, so that neither opening a screen nor scrolling it
// stalls: what opening it would show in the next frame that is drawn, and the far ends of its long lists a few
// milliseconds' worth a frame. It shows nothing itself.
#pragma once

#include <deque>
#include <vector>

#include "engine/ui/graphic.h"

namespace gridhold::ui {

class Preloader : public Graphic {
public:
    Preloader() { SetCatchesTouches(false); }

    void Add(Object& element) { soon_.push_back({element, 1}); }

    void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) override;

private:
    struct Element {
        Handle<Object> object;
        float scale;
    };

    void Load(SpriteBatch& batch, const Element& element);

    std::vector<Element> soon_;
    std::deque<Element> later_;
};

}  // namespace gridhold::ui
