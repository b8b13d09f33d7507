#pragma once
// Reading what a driver's screen shows: the look, and an object in it by the end of its path.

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

}  // namespace testsupport
