/*
 * Composes the scenery of a summon kind, with the sky picked by `type` and the rest coloured by
 * the tone of its kSummonKinds entry, so `type` has to be 0 or 1.
 */
#include "lobby/blocks/summon_shrine.h"

#include <fmt/format.h>

#include "foundation/widgets/widgets.h"
#include "lobby/blocks/summon_kinds.h"

namespace gridhold {

using namespace theme;

ui::Node SummonSky(int type) {
    // Used twice, the second time mirrored and 900 lower, so that the two cover the top 1800
    // without a plain repeat.
    const ui::Node stars = Icon("star_field", 0).Size(ui::kCanvasWidth, 900);
    return ui::Picture(fmt::format("summon_sky_{}", type))
        .Stretch()
        .Add(ui::Node(stars).Anchor(ui::kTop), ui::Node(stars).Anchor(ui::kTop).At(0, -900).Scale(-1, 1));
}

ui::Node SummonShrine(int type) {
    const Tone tone = kSummonKinds[type].tone;
    ui::Node shrine = Icon(Painted("summon_shrine", tone), 0).Size(ui::kCanvasWidth, 800);
    shrine.Add(Icon("light_column", 0).Size(420, 560).Tint(tone.Light()).Anchor(ui::kBottom).At(0, 170));
    // The sides give -440 and 440 across, and -0.25 and 0.25 as the last value of Bob.
    for (const float side : {-1.0f, 1.0f}) {
        shrine.Add(ui::Box(Glow(300, tone.Light()).With<Pulse>(0.1f, 1.7f), Icon(Painted("shrine_crystal", tone), 120))
                       .Size(0)
                       .At(side * 440, 215)
                       .With<Bob>(9.0f, 3.1f, side / 4));
    }
    return shrine;
}

ui::Node SummonRune(int type, float size) { return Icon("summon_rune", size).Tint(kSummonKinds[type].tone.Light()); }

ui::Node SummonOrb(int type, float size) {
    const Tone tone = kSummonKinds[type].tone;
    // Keeps the glow in proportion to the orb: a size of 270 scales it by 270 / 190, about 1.42.
    return ui::Box(Glow(400, tone.Light()).Scale(size / 190), Icon(Painted("summon_orb", tone), size)).Size(size);
}

}  // namespace gridhold
