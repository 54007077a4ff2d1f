// The game's colours and sizes. Layouts take them from here and spell out none of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace gridhold::theme {

// The three colours of anything solid: its face runs from light to base, and its lip is dark.
struct Tone {
    std::uint32_t light;
    std::uint32_t base;
    std::uint32_t dark;

    constexpr Color Light() const { return Color::Hex(light); }
    constexpr Color Base() const { return Color::Hex(base); }
    constexpr Color Dark() const { return Color::Hex(dark); }
};

inline constexpr Tone kPrimary{0xffe45a, 0xffa21e, 0xc2600a};  // gold: the chosen thing, the main action
inline constexpr Tone kAdd{0xa6f55a, 0x2fb84a, 0x1c7a3a};      // green: more, buy, yes
inline constexpr Tone kAction{0x6fd8ff, 0x2488f5, 0x1850b8};   // blue
inline constexpr Tone kDanger{0xff8a9a, 0xee3a5e, 0xa81a40};   // red: close, destroy
inline constexpr Tone kPlain{0x9c9cf5, 0x6c66d8, 0x443a9e};    // violet: the other choice
inline constexpr Tone kMagic{0xdcb0ff, 0x9a52f0, 0x6228b8};    // purple: summons, advertisements
inline constexpr Tone kPaper{0xffffff, 0xd8d8ff, 0x8f8ad0};
inline constexpr Tone kPanel{0x6a66e0, 0x4a40b4, 0x2f267e};
inline constexpr Tone kDeepPanel{0x4a40b4, 0x3a3098, 0x251c6e};

// C to SSS. A monster's class wears the tone of class + kFirstClassTone.
inline constexpr std::array<Tone, 6> kGradeTones{{{0xd4dcea, 0x8e9ab8, 0x5c6688},
                                                  {0xa8f08a, 0x3fb85a, 0x237a44},
                                                  {0x8fdcff, 0x3a8cf5, 0x2452b8},
                                                  {0xdcb0ff, 0x9a52f0, 0x6228b8},
                                                  {0xffee8a, 0xffa21e, 0xc2600a},
                                                  {0xffb0c8, 0xf5386e, 0xa81450}}};
inline constexpr int kFirstClassTone = 2;
inline constexpr std::array<Tone, 5> kAttributeTones{{{0xff9468, 0xfa4a36, 0xa81a30},
                                                      {0x62ccff, 0x1f8cf5, 0x1448b8},
                                                      {0x7df2b0, 0x1fc47c, 0x0c7a5e},
                                                      {0xfff06a, 0xffc414, 0xc2700a},
                                                      {0xa8703c, 0x784420, 0x46241a}}};

inline constexpr Color kInk = kInkColor;
inline constexpr Color kDim = Color::Hex(0x140e3a, 0.78f);
inline constexpr Color kPaleText = Color::Hex(0xdcd8ff);
inline constexpr Color kQuietText = Color::Hex(0xb4aef5);
inline constexpr Color kDarkText = Color::Hex(0x3a2c84);  // on paper
inline constexpr Color kCreamText = Color::Hex(0xffe98a);
inline constexpr Color kGoldText = Color::Hex(0xffb21e);
inline constexpr Color kGoodText = Color::Hex(0xb6f58a);
inline constexpr Color kBadText = Color::Hex(0xff7a8a);
inline constexpr Color kUnaffordable{1, 0, 0, 1};
inline constexpr Color kGlow = Color::Hex(0xfff3a0);

// Font sizes.
inline constexpr float kTitleSize = 78;
inline constexpr float kHeadingSize = 48;
inline constexpr float kButtonTextSize = 42;
inline constexpr float kBodySize = 38;
inline constexpr float kValueSize = 34;
inline constexpr float kSmallSize = 28;
inline constexpr float kTinySize = 22;

inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kMargin = 30;  // from the screen's edge
inline constexpr Vec2 kButtonSize{360, 120};
inline constexpr float kIconButtonSize = 92;
inline constexpr float kWindowWidth = 920;
inline constexpr Vec2 kDeckCardSize{232, 278};
inline constexpr Vec2 kGridCardSize{186, 224};
inline constexpr float kItemTileSize = 180;
// What the lobby's bars cover of a tab's page.
inline constexpr float kTopBarHeight = 124;
inline constexpr float kTabBarHeight = 174;
// How far the open tab stands above the bar, over the bottom of its page: a list there ends above it.
inline constexpr float kRaisedTabHeight = 48;

inline constexpr float kOpenSeconds = 0.2f;

// Canvas orders.
inline constexpr int kScreenLayer = 0;
inline constexpr int kWindowLayer = 100;
inline constexpr int kTutorialLayer = 200;
inline constexpr int kAboveTutorialLayer = 300;
inline constexpr int kEffectLayer = 400;
inline constexpr int kPopupLayer = 500;
inline constexpr int kTooltipLayer = 600;
inline constexpr int kServiceLayer = 1000;  // the sheets of advertisements, the store and sign-in

// The name of a picture in a tone: Painted("button", kAdd, "r=18").
std::string Painted(std::string_view picture, Tone tone, std::string_view options = "");

}  // namespace gridhold::theme
