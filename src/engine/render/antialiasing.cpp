/*
 * Picks the smoothing that a renderer can afford by looking for known software renderers in its
 * name, and words each choice for display.
 */
#include "engine/render/antialiasing.h"

#include <algorithm>
#include <array>

namespace gridhold {

bool IsSoftwareRenderer(std::string_view rendererName) {
    constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "swrast", "SwiftShader"};
    // The name may stand anywhere in the string but must match in case, so versions and devices
    // around it do no harm.
    return std::ranges::any_of(
        kSoftwareRenderers, [&](std::string_view name) { return rendererName.find(name) != std::string_view::npos; });
}

Antialiasing AffordableAntialiasing(std::string_view rendererName) {
    return IsSoftwareRenderer(rendererName) ? Antialiasing::Filter : Antialiasing::Samples;
}

std::string_view NameOf(Antialiasing antialiasing) {
    switch (antialiasing) {
        case Antialiasing::Off: return "no antialiasing";
        case Antialiasing::Samples: return "four samples a pixel";
        case Antialiasing::Filter: return "an edge filter";
    }
    return "";
}

}  // namespace gridhold
