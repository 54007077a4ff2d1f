/*
 * Builds the affinity popup: a wheel on which each attribute is followed clockwise by the one it
 * beats, and below it two rules with their multipliers.
 */
#include "lobby/collection/att_info.h"

#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

using namespace theme;

namespace {

// Each beats the next, and the last beats the first.
constexpr int kCycle[] = {Attribute::Fire, Attribute::Electric, Attribute::Wind, Attribute::Ground, Attribute::Water};
// 72 degrees for five attributes. kCycle must list kCount of them for the wheel to close.
constexpr float kStep = 360.0f / Attribute::kCount;
constexpr float kRadius = 270;

// Clockwise from the top.
Vec2 OnWheel(float degrees, float radius) {
    // The sine goes to x, so 0 degrees is straight up, and 72 degrees at radius 270 gives about
    // (257, 83).
    return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

ui::Node Wheel() {
    ui::Node wheel = ui::Box(Glow(620, kPlain.Light().WithAlpha(0.6f)), Icon("icon_battle", 150)).At(0, -12);
    for (float degrees = 0; const int att : kCycle) {
        // The arrow sits halfway to the next attribute: the first is at 36 degrees, between Fire
        // at 0 and Electric at 72. Angles here grow clockwise and Rotate turns the other way,
        // hence the minus below.
        const float between = degrees + kStep / 2;
        wheel.Add(Icon("icon_arrow", 76).At(OnWheel(between, kRadius * 0.96f)).Rotate(-between),
                  Icon(Content().uiConfig.attIcon[att], 150)
                      .At(OnWheel(degrees, kRadius))
                      .Add(Caption("att_" + std::to_string(att), kValueSize).Size(190, 44).NoWrap().At(0, -84)));
        degrees += kStep;
    }
    return Tray().Height(740).Add(wheel);
}

// The multiplier is plain text from Layout, so it has to be changed there by hand.
ui::Node Rule(std::string key, const char* multiplier, Color color) {
    return Well().Height(92).Add(Caption(std::move(key), kValueSize).Stretch(32, 0, 190, 0).NoWrap().Align(ui::kLeft),
                                 ui::Label(multiplier, kHeadingSize).Tint(color).Anchor(ui::kRight).At(-32, 0));
}

}  // namespace

ui::Node AttInfo::Layout(AttInfo& popup) {
    return Window({.title = "affinity_title", .onClose = Bind(popup, &AttInfo::Close), .tone = kAction},
                  ui::Column(kSmallGap, Wheel(), Rule("affinity_strong", "x1.5", kGoodText),
                             Rule("affinity_weak", "x0.5", kBadText)));
}

}  // namespace gridhold
