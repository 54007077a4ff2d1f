#include "engine/render/antialiasing.h"

#include <algorithm>
#include <array>

namespace gridhold {

Antialiasing AffordableAntialiasing(std::string_view rendererName) {
    constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "swrast", "SwiftShader"};
    const bool software = std::ranges::any_of(
        kSoftwareRenderers, [&](std::string_view name) { return rendererName.find(name) != std::string_view::npos; });
    return software ? Antialiasing::Filter : Antialiasing::Samples;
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
