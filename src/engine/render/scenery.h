// The map of resources/Maps behind everything else. It is laid out in world space, wherever its object is.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class Scenery : public Component {
public:
    enum class Form {
        Baked,  // One picture, taken from where the main camera stands when this starts. It may shake, no more.
        Live,   // Drawn every frame under its sky, for a camera that moves.
    };

    explicit Scenery(std::string name = "", Form how = Form::Baked) : map(std::move(name)), form(how) {}

    std::string map;  // Empty shows nothing.
    Form form;
    float skyRotation = 0;  // Degrees.

    // The main camera's view matrix at the start, if there was a camera.
    const std::optional<Mat4>& RestView() const { return restView_; }

private:
    void OnStart() override;

    std::optional<Mat4> restView_;
};

}  // namespace gridhold
