// Modal windows.
//
//     theme::Window({.title = "settings", .onClose = Bind(settings, &Settings::Close)},
//                   ui::Column(theme::kGap, ...)).Hidden()
//
// The element fills its parent and dims what is behind. Whenever it is shown its frame, the child "Window", grows
// from nothing, also while game time stands still. The frame is as high as its content, which must therefore be a
// column or have a height. The first ui::Text under it is the title.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::theme {

struct WindowOptions {
    std::string title{};  // a text key; empty for a title that code sets
    Action onClose{};     // without it there is no close button
    float width = kWindowWidth;
    Tone tone = kPrimary;  // the ribbon's
};

// What the frame leaves of its width for the content.
inline constexpr float kWindowPadding = 44;

ui::Node Window(const WindowOptions& options, ui::Node content);

// Scales an element from nothing to full size in kOpenSeconds.
void PlayOpening(Object& element);

// Plays the opening on its element whenever that is shown.
class PopIn : public Component {
    void OnEnable() override { PlayOpening(Owner()); }
};

// Hides its element at the next touch anywhere.
class CloseUI : public Component {
    void OnEnable() override;
    void OnUpdate() override;

    std::uint64_t shownInFrame_ = 0;
};

}  // namespace gridhold::theme
