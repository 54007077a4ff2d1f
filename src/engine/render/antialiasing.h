// How the edges of models are smoothed, and what suits the renderer that draws them.
#pragma once

#include <string_view>

namespace gridhold {

enum class Antialiasing {
    Off,
    Samples,  // Four to a pixel: the finest, and on a graphics card nearly free.
    Filter,   // One pass that blends across the edges it finds: what a renderer on the processor can afford.
};

// Whether the renderer so named, as the driver gives it, draws on the processor.
bool IsSoftwareRenderer(std::string_view rendererName);

// Samples on a graphics card; on a software renderer they double the cost of a frame, so the filter there.
Antialiasing AffordableAntialiasing(std::string_view rendererName);

std::string_view NameOf(Antialiasing antialiasing);

}  // namespace gridhold
