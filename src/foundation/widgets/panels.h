// Surfaces and read-outs. A surface fills its parent unless given a size, and takes its content through Add.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::theme {

// A square picture that lets touches through.
ui::Node Icon(std::string picture, float size);

// The ground of a full screen.
ui::Node Page();
// Darkens what lies behind, and catches its touches.
ui::Node Dim();
// Raised.
ui::Node Panel(Tone tone = kPanel);
// Sunk and dark: for figures, and in the lighter `Tray` for cards and lists.
ui::Node Well();
ui::Node Tray();
// A column on a tray's ground that is as high as its children.
ui::Node TrayColumn(float gap);
// A glowing tray with turning rays: the place for a prize.
ui::Node Showcase();
ui::Node Divider();

// A strip of sky and meadow, kBannerHeight high, with a heading at its left and room at its right for a picture.
inline constexpr float kBannerHeight = 300;
ui::Node Banner(std::string titleKey, std::string subtitleKey);
// A label on a ribbon; the label is fitted to it.
ui::Node Ribbon(ui::Node label, Tone tone = kPrimary);
// A label on a small plate that is as wide as it.
ui::Node Tag(ui::Node label, Tone tone);
// The red "!" on the top right corner of a control with something new behind it.
ui::Node AlertDot();

// A ui::Slider that shows a share; Ref finds it.
ui::Node Bar(Tone tone = kAdd, Vec2 size = {400, 44});
// A well with an icon over its left end and a figure, which Ref finds as the ui::Text. With an action, it has a plus
// button named "Plus". The icon is its child "Icon"; there is none for an empty name.
ui::Node Pill(std::string icon, float width, Action onPlus = {});

}  // namespace gridhold::theme
