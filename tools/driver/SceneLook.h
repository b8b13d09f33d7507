#pragma once
// What the player can see, as the driver reports it: every visible named object in drawing order with
// its path, text, state and rectangle on the canvas, template parts and sprites alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Ref.h"
#include "engine/Vec.h"

class QQuickItem;

namespace driver {

struct Seen {
    std::string path;
    std::optional<std::string> text;
    bool enabled = true;
    float x = 0, y = 0, width = 0, height = 0;
    nlohmann::ordered_json value;        // null for what is not a control
    QQuickItem* item = nullptr;          // a template part
    engine::Ref<engine::Object> object;  // a sprite
    bool clippedOut = false;             // scrolled out of its list, or off the canvas

    engine::Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    nlohmann::ordered_json ToJson() const;
};

class SceneLook {
public:
    // What the player sees; with `clippedOut`, also what lies scrolled away, which a tap scrolls to.
    static std::vector<Seen> Everything(bool clippedOut = false);
    // The visible objects whose path is NAME or ends in "/NAME", in drawing order.
    static std::vector<Seen> Named(std::string_view name);
    // The topmost part of the screen at a canvas point that would take a press, or none.
    static QQuickItem* TopmostAt(engine::Vec2 canvasPoint);
    static std::string PathOf(QQuickItem* item);
};

}  // namespace driver
