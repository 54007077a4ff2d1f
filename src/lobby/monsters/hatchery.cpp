/*
 * Composes the scenery of hatching from layered pictures. The order in which parts are added
 * matters, since the nest relies on its content lying between its back and its front.
 */
#include "lobby/monsters/hatchery.h"

#include "foundation/data/ids.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

using namespace theme;

// Attribute eggs have consecutive ids: the first takes tone 0, and the id two above it tone 2.
// Such an id must stay within the tone table. Among lower ids the rare egg has its own tone, and
// the others share that of grade B.
Tone EggTone(int eggID) {
    if (eggID >= ItemId::kFirstAttributeEgg) return kAttributeTones[eggID - ItemId::kFirstAttributeEgg];
    return eggID == ItemId::kRareEgg ? kMagic : kGradeTones[Grade::B];
}

ui::Node Hatchery(float floorHeight) {
    ui::Node barn =
        ui::Picture("barn_wall")
            .Stretch()
            .Add(Icon("fade", 0).StretchX().Height(420).Anchor(ui::kTop).Tint(kInk.WithAlpha(0.7f)),
                 Icon("barn_floor", 0).StretchX().Height(floorHeight).Anchor(ui::kBottom),
                 Icon("barn_straw", 0).Size(ui::kCanvasWidth, 200).Anchor(ui::kBottom).At(0, floorHeight - 110),
                 Icon("barn_rafter", 0).Size(ui::kCanvasWidth, 150).Anchor(ui::kTop));
    // Side mirrors the pair: the lanterns hang at x -178 and 178, and their last Rock arguments
    // are -0.2 and 0.2.
    for (const float side : {-1.0f, 1.0f}) {
        barn.Add(ui::Box(Glow(400, kGlow.WithAlpha(0.7f)).At(0, -50), Icon("barn_lantern", 0).Size(80, 200))
                     .Size(80, 200)
                     .Anchor(ui::kTop)
                     .At(side * 178, -20)
                     .Pivot(ui::kTop)
                     .With<Rock>(3.0f, 3.4f, side / 5));
    }
    return barn;
}

ui::Node InNest(ui::Node content, float width) {
    // The nest is half as high as it is wide. A width of 400 gives a height of 200 and puts the
    // content's holder 28 below the centre.
    const Vec2 size = Vec2(1, 0.5f) * width;
    return ui::Box(Icon("nest_back", 0).Size(size), ui::Box(content).Size(0).At(0, -0.07f * width),
                   Icon("nest_front", 0).Size(size))
        .Size(size);
}

}  // namespace gridhold
