#pragma once
// The picture a scene object shows in the world: a resource picture (SVG or PNG) of a size in world
// units, centred on the object, with an opacity and a horizontal flip. Nearer objects (smaller z) are
// drawn in front.

#include <string>

#include "engine/Vec.h"

namespace engine {

class Object;

class Sprite {
public:
    explicit Sprite(Object& owner) : owner(owner) {}

    // A resource path without extension, such as "Images/Cards/Back".
    const std::string& Picture() const { return picture; }
    void SetPicture(std::string path);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 worldUnits);
    float Opacity() const { return opacity; }
    void SetOpacity(float value);
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value);
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

private:
    void Changed();

    Object& owner;
    std::string picture;
    Vec2 size{1, 1};
    float opacity = 1;
    bool flipX = false;
    bool enabled = true;
};

}  // namespace engine
