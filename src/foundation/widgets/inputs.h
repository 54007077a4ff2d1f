// The toolkit's controls in the game's look. Ref finds the ui::Slider, ui::Toggle, ui::Dropdown or ui::ScrollView.
#pragma once

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::theme {

ui::Node Slider(Tone tone = kAdd, float width = 460);
// A box with a tick.
ui::Node Toggle();
ui::Node Dropdown(float width = 320);
// Scrolls a column or a grid up and down, with a thumb at its right edge. Fills its parent unless given a size.
ui::Node ScrollList(ui::Node content);
// The content of a ScrollList for cards of kGridCardSize, five across the screen, with room for their badges.
ui::Node CardGrid();

}  // namespace gridhold::theme
