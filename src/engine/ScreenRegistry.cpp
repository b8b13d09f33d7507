#include "engine/ScreenRegistry.h"

#include <algorithm>

namespace engine {

// A function's own static, so that registrations made while the program is still starting find it.
std::vector<ScreenRegistry::Screen>& ScreenRegistry::Screens() {
    static std::vector<Screen> screens;
    return screens;
}

bool ScreenRegistry::Add(std::string_view templatePath, Maker make) {
    Screens().push_back({std::string(templatePath), std::move(make)});
    return true;
}

const std::vector<ScreenRegistry::Screen>& ScreenRegistry::All() {
    return Screens();
}

const ScreenRegistry::Screen* ScreenRegistry::Find(std::string_view templatePath) {
    const auto& screens = Screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [templatePath](const Screen& screen) {
        return screen.templatePath == templatePath;
    });
    return found == screens.end() ? nullptr : &*found;
}

}  // namespace engine
