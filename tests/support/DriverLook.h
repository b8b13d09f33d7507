#pragma once
// Reading what a driver's screen shows: the look, an object in it by the end of its path, and its text.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/DriverProcess.h"

namespace testsupport {

// The look's answer; null when the driver didn't answer.
inline nlohmann::ordered_json Look(DriverProcess& driver) {
    const auto look = driver.Send("look");
    return look ? *look : nlohmann::ordered_json();
}

// The last visible object whose path ends in `name`, the one drawn on top; null when none shows.
inline nlohmann::ordered_json Seen(const nlohmann::ordered_json& look, const std::string& name) {
    nlohmann::ordered_json found;
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            found = object;
        }
    }
    return found;
}

// The first visible object whose path is `name` or ends in "/name", the one drawn first; null when none
// shows or the driver didn't answer.
inline nlohmann::ordered_json Find(const nlohmann::ordered_json& look, const std::string& name) {
    if (!look.contains("objects")) {
        return nullptr;
    }
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path == name || path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

// What a test reads for the text of an object that doesn't show, where "" could be a text shown.
constexpr auto kNotShown = "(not shown)";

// The text of that first object; `missing` when none shows.
inline std::string TextOf(const nlohmann::ordered_json& look, const std::string& name,
                          const std::string& missing = "") {
    const nlohmann::ordered_json found = Find(look, name);
    return found.is_object() ? found.value("text", "") : missing;
}

// The first visible object whose path ends in "/name" inside the object `container` (a row, a slot, a
// panel); null when none shows.
inline nlohmann::ordered_json FindIn(const nlohmann::ordered_json& look, const std::string& container,
                                     const std::string& name) {
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.find("/" + container + "/") != std::string::npos && path.ends_with("/" + name)) {
            return object;
        }
    }
    return nullptr;
}

inline std::string TextIn(const nlohmann::ordered_json& look, const std::string& container,
                          const std::string& name, const std::string& missing = "") {
    const nlohmann::ordered_json found = FindIn(look, container, name);
    return found.is_object() ? found.value("text", "") : missing;
}

// Which of the visible objects whose path ends in "/button" lies in the tile titled `title`: the N that
// `tap button N` takes. None when the tile shows no such button.
inline std::optional<int> ButtonOfTile(const nlohmann::ordered_json& look, const std::string& title,
                                       const std::string& button) {
    int index = 0;
    for (const auto& object : look["objects"]) {
        const std::string path = object["path"];
        if (path.ends_with("/" + button)) {
            if (path.ends_with("/" + title + "/" + button)) {
                return index;
            }
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace testsupport
