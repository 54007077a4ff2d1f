/*
 * Keeps a list of options and a chosen index, and builds the open list afresh each time from the
 * stored node and option maker. The rows and the backdrop behind them lead back to Close, and
 * opened_ tells whether a list is up.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace gridhold::ui {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kListGap = 8;

}  // namespace

Dropdown::Dropdown(Text* caption, Node list, OptionMaker makeOption)
    : caption_(caption), list_(std::move(list)), makeOption_(std::move(makeOption)) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows already built carry indices into the old options.
    Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged.Emit(value_);
}

void Dropdown::SetValueSilently(int value) {
    // With no options the upper limit is -1, and taking the maximum last still gives 0.
    value_ = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    if (caption_) caption_->SetText(options_.empty() ? "" : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::Open() {
    if (opened_ || options_.empty()) return;
    Node list = list_;
    for (int index = 0; const std::string& option : options_) {
        const auto choose = [this, index] {
            // Closes first, so listeners to the change find the list gone and may open it again.
            Close();
            SetValue(index);
        };
        list.Add(makeOption_(option, index == value_).Name("Option" + std::to_string(index)).OnClick(choose));
        ++index;
    }
    Rect* listRect = nullptr;
    list.Name("Options").StretchX().Anchor(kBottom, kTop).At(0, -kListGap).Ref(listRect);
    // Twice the canvas's size, so that it covers all of it from wherever the control is.
    Node outside = Box().Name("OutsideOptions").Size(CanvasSize() * 2.0f).OnClick([this] { Close(); }).NoFeedback();
    // The backdrop comes before the list, so the rows lie over it and get touches first.
    opened_ = Build(Owner(), Box(outside, list).Floating().SortOrder(kListSortOrder));
    // A list 400 high under a control whose bottom is at 300 would reach 300 - 8 - 400 = -108, so
    // it opens upward instead.
    if (listRect->CanvasBox().min.y < 0) {
        listRect->SetAnchor(kTop, kBottom);
        listRect->SetAnchoredPosition({0, kListGap});
    }
}

void Dropdown::Close() {
    if (!opened_) return;
    // Cleared before the list is touched, so a Close reached again from there returns at once.
    Object& list = *std::exchange(opened_, nullptr);
    list.SetActive(false);
    list.Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

}  // namespace gridhold::ui
