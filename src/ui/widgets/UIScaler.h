#pragma once
// Shrinks or grows a part of a template, when it starts, so that it fits the canvas: by the smaller of
// the canvas height over its height and the canvas width over its base width, with a small margin.

#include "engine/Handles.h"
#include "engine/Object.h"

namespace spades {

class UIScaler : public engine::Object {
public:
    static constexpr float kMargin = 0.95f;

    // A base width below 1 takes the part's own width.
    explicit UIScaler(engine::Group target, float baseWidth = 0);

protected:
    void Start() override;

private:
    engine::Group target;
    float baseWidth;
};

}  // namespace spades
