/*
 * Builds the slider, tick box, drop-down list and scrolling list by handing styled parts to the
 * toolkit's own controls, which do the work. The functions return only node descriptions and keep
 * no state, so callers set values on the control that Ref finds.
 */
#include "foundation/widgets/inputs.h"

#include "engine/ui/ui.h"
#include "foundation/widgets/panels.h"

namespace gridhold::theme {
namespace {

constexpr float kFieldHeight = 82;

ui::Node PaperText(std::string text) {
    return ui::Label(std::move(text), kValueSize).Tint(kDarkText).Outline(0).NoWrap().Align(ui::kLeft);
}

ui::Node DropdownOption(const std::string& label, bool chosen) {
    return ui::Picture("rounded:r=16")
        .Tint(chosen ? kPrimary.Light() : kTransparent)
        .StretchX()
        .Height(76)
        .Add(PaperText(label).Stretch(18, 0, 12, 0));
}

}  // namespace

// The box is 82 high, the groove 20 less at either edge, so 42, and the fill another 6 less, so
// 30. The box catches the touches, which lets a finger land above or below the visible groove.
ui::Node Slider(Tone tone, float width) {
    constexpr float kGrooveInset = 20;
    return ui::SliderOf(ui::Box(Well().StretchY(kGrooveInset, kGrooveInset)).Size(width, kFieldHeight).CatchTouches(),
                        ui::Picture(Painted("bar_fill", tone)).Stretch(6, kGrooveInset + 6, 6, kGrooveInset + 6),
                        ui::Picture(Painted("disc_button", kPaper)).Size(68));
}

ui::Node Toggle() {
    return ui::ToggleOf(ui::Picture("well:r=20").Size(72), Icon("icon_check", 56).Tint(kAdd.Light()).At(4, 4));
}

// The text stops 62 short of the right edge to stay clear of the arrow. DropdownOption is passed
// as a function, to be called with an option's label and whether it is chosen.
ui::Node Dropdown(float width) {
    const std::string paper = Painted("button", kPaper, "r=24,lip=8,gloss=0");
    return ui::DropdownOf(ui::Picture(paper)
                              .Size(width, kFieldHeight)
                              .Add(PaperText("").Stretch(26, 0, 62, 8),
                                   Icon("icon_down:line=0", 30).Tint(kPanel.Base()).Anchor(ui::kRight).At(-26, 4)),
                          ui::Column(2).Padding(12, 12, 12, 20).Background(paper), DropdownOption);
}

ui::Node ScrollList(ui::Node content) {
    return ui::Scroll(std::move(content), ui::kY, ui::Picture("rounded:r=5").Tint(kPlain.Light()).Width(10));
}

ui::Node CardGrid() { return ui::Grid(5, kGridCardSize, {19, 22}).Padding(0, 18, 0, 70).Justify(ui::kTop); }

}  // namespace gridhold::theme
