// Models photographed from the front, for the interface.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw/canvas3d.h"

namespace gridhold::render {

// Close up, the outline that suits the field would be heavy.
inline constexpr float kCloseOutlineShare = 0.52f;

// A long lens, a little above its subject, that shows `height` world units around `focus`.
View StudioView(glm::vec3 focus, float height, float aspect);

// The model at rest on a transparent ground. It draws into targets of its own.
Bitmap PaintPortrait(Canvas3D& canvas, std::string_view model, glm::ivec2 size);

}  // namespace gridhold::render
