// A handful of an item's icons that scatter, and then fly to where the item is kept. It destroys itself afterwards.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace gridhold {

class EarnEffect : public Component {
public:
    // In the middle of `parent`, and drawn above the windows.
    static EarnEffect& Create(Object& parent);
    // Plays from where `source` is on the screen.
    static void PlayFrom(const ui::Rect& source, int itemID);

    // To the item's icon in the top bar.
    void PlayEffect(int itemID);
    // In the stage scene, to the emblem of its result panel.
    void PlayEffectInPuzzle(int itemID);

private:
    void Fly(int itemID, ui::Rect& target);

    std::vector<ui::Rect*> testRect;
};

}  // namespace gridhold
