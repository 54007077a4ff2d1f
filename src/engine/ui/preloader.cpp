#include "engine/ui/preloader.h"

#include <chrono>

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
    const auto deadline = std::chrono::steady_clock::now() + kFrameShare;
    while (!waiting_.empty() && std::chrono::steady_clock::now() < deadline) {
        const Element next = waiting_.front();
        waiting_.pop_front();
        if (next.object) Load(batch, next);
    }
}

void Preloader::Load(SpriteBatch& batch, const Element& element) {
    const Object& object = *element.object;
    Graphic* graphic = object.Get<Image>();
    if (!graphic) graphic = object.Get<Text>();
    if (graphic) {
        const Placement nowhere = Placement::At(kOutOfSight, Vec2(element.scale));
        graphic->Draw(batch, Box2::Around({}, RectOf(*graphic).Size()), nowhere, kWhite);
    }

    std::ptrdiff_t soon = 0;
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto place = soon < kScreenful ? waiting_.begin() + soon++ : waiting_.end();
        waiting_.insert(place, {child.get(), element.scale * child->LocalScale().x});
    }
}

}  // namespace gridhold::ui
