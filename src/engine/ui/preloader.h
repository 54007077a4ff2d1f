// Has the pictures and letters of hidden screens made ahead of time, a few milliseconds' worth in each frame that is
// drawn, so that neither opening a screen nor scrolling it stalls. It shows nothing itself.
#pragma once

#include <deque>

#include "engine/ui/graphic.h"

namespace gridhold::ui {

class Preloader : public Graphic {
public:
    Preloader() { SetCatchesTouches(false); }

    // What would be seen of the element if it were shown. The far ends of long lists come after all else.
    void Add(Object& element) { waiting_.push_back({element, 1}); }

    void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) override;

private:
    struct Element {
        Handle<Object> object;
        float scale;
    };

    void Load(SpriteBatch& batch, const Element& element);

    std::deque<Element> waiting_;
};

}  // namespace gridhold::ui
