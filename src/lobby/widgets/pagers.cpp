/*
 * Moves between lobby pages in two ways and settles who owns a drag. NewScrollManager slides its
 * own object and resizes tabs, ScrollManager drives a scrollbar, and both let a short flick turn
 * the page when the drag itself did not reach another. ScrollScript keeps a list from scrolling on
 * sideways drags.
 */
#include "lobby/widgets/pagers.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace gridhold {
namespace {

constexpr int kLastPage = kPageCount - 1;

constexpr Vec2 kIdleTabSize{195, 226};
constexpr Vec2 kChosenTabSize{300, 226};
constexpr float kStripSeconds = 0.5f;
// A drag's last movement beyond these is a flick.
constexpr float kStripFlickBack = 15;
constexpr float kStripFlickOn = -17;
constexpr float kBarFlick = 18;
// The strip's last page is reached by its tab alone.
constexpr int kLastSwipedPage = 3;
constexpr float kFlickOnLimit = 1.01f;

// The scrollbar runs from 0 to 1, so five pages would lie 0.25 apart.
constexpr float kPageDistance = 1.0f / kLastPage;
constexpr float kSlideRate = 5;

void Dress(ui::Image& tab, const std::string& sprite, Vec2 size) {
    tab.SetPicture(sprite);
    ui::RectOf(tab).SetSize(size);
}

}  // namespace

void NewScrollManager::TabClick(int n) {
    popArray[n]->SetActive(true);
    // The old tab is dressed first, so tapping the current page's tab still leaves it in the
    // chosen look.
    Dress(*tapBtnImage[page_], idleSprite, kIdleTabSize);
    Dress(*tapBtnImage[n], choiceSprite, kChosenTabSize);
    page_ = n;
    tween::Kill(Owner());
    tween::LocalMoveX(Owner(), PositionOf(n), kStripSeconds);
}

void NewScrollManager::OnBeginDrag(const ui::PointerEvent&) {
    // Stops a slide still under way, which would pull against the finger.
    tween::Kill(Owner());
    RevealNearestPage();
}

void NewScrollManager::OnDrag(const ui::PointerEvent& event) {
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{event.delta.x, 0, 0});
}

void NewScrollManager::OnEndDrag(const ui::PointerEvent& event) {
    const int nearest = RevealNearestPage();
    // TabClick runs even when the page stays the same, which brings the strip back to rest.
    TabClick(nearest == page_ ? PageAfterFlick(event.delta.x) : nearest);
}

// A page counts as nearest within half a page step: with a width of 1000 and a space of 80, less
// than 540 away. If none of the swiped pages is that close, the current page is returned.
int NewScrollManager::RevealNearestPage() {
    for (int page = 0; page <= kLastSwipedPage; ++page) {
        if (std::abs(Owner().LocalPosition().x - PositionOf(page)) >= (panelWidth + space) / 2) continue;
        if (page != page_ && page != kMiddlePage) popArray[page]->SetActive(true);
        return page;
    }
    return page_;
}

int NewScrollManager::PageAfterFlick(float movement) const {
    const float x = Owner().LocalPosition().x;
    if (movement > kStripFlickBack && x >= PositionOf(page_)) return std::max(page_ - 1, 0);
    const bool mayGoOn = page_ != kLastSwipedPage && x + PositionOf(page_) <= kFlickOnLimit;
    return movement < kStripFlickOn && mayGoOn ? std::min(page_ + 1, kLastPage) : page_;
}

void ScrollManager::OnStart() {
    Log::Debug("{}", kPageDistance);
    scrollbar->SetValue(kMiddlePage * kPageDistance);
}

void ScrollManager::TabClick(int n) {
    // The clamp lets OnEndDrag pass -1 or one page too many at the ends.
    slide_ = StartRoutine("SlideCoro", SlideCoro(static_cast<float>(std::clamp(n, 0, kLastPage)) * kPageDistance));
}

void ScrollManager::OnEndDrag(const ui::PointerEvent& event) {
    if (slide_.IsRunning()) return;
    int page = NearestPage();
    // A flick counts only if the drag ended nearest to startPage_. From page 2, a last movement of
    // -30 leads to page 3.
    if (page == startPage_ && std::abs(event.delta.x) > kBarFlick) page += event.delta.x > 0 ? -1 : 1;
    TabClick(page);
}

int ScrollManager::NearestPage() const { return RoundHalfEven(scrollbar->Value() / kPageDistance); }

Routine ScrollManager::SlideCoro(float target) {
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Each frame blends from the current value with a growing t, so the slide takes about 0.2
        // seconds and eases in to the target. With frames of 0.05 seconds, going from 0 to 1 gives
        // 0.25, 0.625, 0.906 and 1.
        t = std::min(t + kSlideRate * Time::Delta(), 1.0f);
        scrollbar->SetValue(Lerp(scrollbar->Value(), target, t));
    }
}

void ScrollScript::OnBeginDrag(const ui::PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // Decided once per drag and kept to its end, so the base class never sees a drag without its
    // beginning. Equal travel stays with the list.
    forParent = travel.x > travel.y;
    if (!forParent) ScrollView::OnBeginDrag(event);
}

void ScrollScript::OnDrag(const ui::PointerEvent& event) {
    if (!forParent) ScrollView::OnDrag(event);
}

void ScrollScript::OnEndDrag(const ui::PointerEvent& event) {
    if (!forParent) ScrollView::OnEndDrag(event);
}

}  // namespace gridhold
