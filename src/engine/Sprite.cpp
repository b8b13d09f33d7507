#include "engine/Sprite.h"

#include "engine/Object.h"

namespace engine {

void Sprite::SetPicture(std::string path) {
    picture = std::move(path);
    Changed();
}

void Sprite::SetSize(Vec2 worldUnits) {
    size = worldUnits;
    Changed();
}

void Sprite::SetOpacity(float value) {
    opacity = value < 0 ? 0 : (value > 1 ? 1 : value);
    Changed();
}

void Sprite::SetFlipX(bool value) {
    flipX = value;
    Changed();
}

void Sprite::SetEnabled(bool value) {
    enabled = value;
    Changed();
}

void Sprite::Changed() {
    // Moving the object by nothing marks the world as changed, so the views draw it again.
    owner.SetLocalPosition(owner.LocalPosition());
}

}  // namespace engine
