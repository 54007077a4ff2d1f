// Ways of turning through five pages side by side with a swipe. Both pagers start on the middle page.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace gridhold {

namespace ui {
class Image;
class Slider;
}  // namespace ui

inline constexpr int kPageCount = 5;
inline constexpr int kMiddlePage = 2;

// Moves its own element, a strip of panels, and dresses a row of tabs to match.
class NewScrollManager : public Component, public ui::DragHandler {
public:
    void TabClick(int n);
    int Page() const { return page_; }

    void OnBeginDrag(const ui::PointerEvent&) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

    float panelWidth = 0;
    float space = 0;
    std::vector<Object*> popArray;
    std::vector<ui::Image*> tapBtnImage;
    std::string choiceSprite;
    std::string idleSprite;

private:
    float PositionOf(int page) const { return (panelWidth + space) * static_cast<float>(kMiddlePage - page); }
    int RevealNearestPage();
    int PageAfterFlick(float movement) const;

    int page_ = kMiddlePage;
};

// Drives a scrollbar's value, with the pages at 0, 0.25, 0.5, 0.75 and 1.
class ScrollManager : public Component, public ui::DragHandler {
public:
    void TabClick(int n);

    void OnBeginDrag(const ui::PointerEvent&) override { startPage_ = NearestPage(); }
    void OnEndDrag(const ui::PointerEvent& event) override;

    ui::Slider* scrollbar = nullptr;

private:
    void OnStart() override;
    int NearestPage() const;
    Routine SlideCoro(float target);

    int startPage_ = kMiddlePage;
    RoutineHandle slide_;
};

// An upright list on a page: it ignores a drag that sets off sideways.
class ScrollScript : public ui::ScrollView {
public:
    using ScrollView::ScrollView;

    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;

    bool forParent = false;
};

}  // namespace gridhold
