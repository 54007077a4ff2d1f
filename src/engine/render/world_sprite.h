// A picture in the world: a cell's highlight, a rune ring, a padlock over a slot. All of a frame's share two draws.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/visual.h"

namespace gridhold {

class WorldSprite : public Visual {
public:
    enum class Lie {
        Ground,     // In its object's x-z plane, top toward its forward, under every model.
        Flat,       // The same, over every model.
        Billboard,  // Facing the camera, over every model.
    };

    explicit WorldSprite(std::string name = "", Vec2 worldSize = {1, 1}, Lie how = Lie::Ground)
        : picture(std::move(name)), size(worldSize), lie(how) {}

    std::string picture;  // Empty shows nothing. Not a portrait.
    Vec2 size;            // Times its object's scale.
    Lie lie;
    Color color;
    bool additive = false;

    void Paint(render::Canvas3D& canvas, const render::Setting& setting) const override;
};

}  // namespace gridhold
