/*
 * Makes hidden elements ready by drawing them far outside the canvas. Each draw loads all that was
 * added since the last one, then takes waiting parts from the front of a queue until its time is
 * up. Loading goes down through the children and queues those beyond a screenful.
 */
#include "engine/ui/preloader.h"

#include <chrono>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gridhold::ui {
namespace {

constexpr std::chrono::milliseconds kFrameShare{2};
// About as many tiles as a list shows at once.
constexpr int kScreenful = 20;
constexpr Vec2 kOutOfSight{-8 * kCanvasWidth, 0};

}  // namespace

void Preloader::Draw(SpriteBatch& batch, const Box2&, const Placement&, Color) {
    for (const Element& element : std::exchange(soon_, {})) Load(batch, element);
    const auto deadline = std::chrono::steady_clock::now() + kFrameShare;
    // The clock is read only between parts, so one large part can run past the deadline.
    while (!later_.empty() && std::chrono::steady_clock::now() < deadline) {
        const Element next = later_.front();
        later_.pop_front();
        Load(batch, next);
    }
}

void Preloader::Load(SpriteBatch& batch, const Element& element) {
    if (!element.object) return;
    const Object& object = *element.object;
    Graphic* graphic = object.Get<Image>();
    if (!graphic) graphic = object.Get<Text>();
    if (graphic) {
        const Placement nowhere = Placement::At(kOutOfSight, Vec2(element.scale));
        graphic->Draw(batch, Box2::Around({}, RectOf(*graphic).Size()), nowhere, kWhite);
    }

    // Inactive children neither load nor count; the element itself is not tested, so a hidden
    // screen still loads.
    for (int shown = 0; const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Element part{child.get(), element.scale * child->LocalScale().x};
        if (++shown <= kScreenful) {
            Load(batch, part);
        } else {
            later_.push_back(part);
        }
    }
}

}  // namespace gridhold::ui
