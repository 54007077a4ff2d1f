/*
 * Notes the main camera's view matrix when the scenery starts.
 */
#include "engine/render/scenery.h"

#include "engine/render/camera.h"

namespace gridhold {

void Scenery::OnStart() {
    if (const Camera* camera = Camera::Main()) restView_ = camera->View().view;
}

}  // namespace gridhold
