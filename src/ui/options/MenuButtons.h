#pragma once
// The buttons of a menu as a table: the pressed object's name, the usage event logged before anything
// else (none for a button that reports nothing), and what the button does (none for a button that only
// reports). A name that isn't in the table does nothing.

#include <span>
#include <string_view>

#include "services/AnalyticsController.h"

namespace spades {

template <class Screen>
struct MenuButton {
    std::string_view name;
    std::string_view event;
    void (Screen::*action)();
};

template <class Screen>
void PressMenuButton(Screen& screen, std::span<const MenuButton<Screen>> table, std::string_view name) {
    for (const MenuButton<Screen>& button : table) {
        if (button.name == name) {
            if (!button.event.empty()) {
                AnalyticsController::LogEvent(button.event);
            }
            if (button.action != nullptr) {
                (screen.*button.action)();
            }
            return;
        }
    }
}

}  // namespace spades
