#pragma once
// Screens of the tests' own: a menu that closes itself and opens a popup, a game-like screen that stays
// active under others, and a screen with no animation.

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "ui/FadingScreen.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"

namespace uitest {

constexpr auto kScreenTemplate = "Prefabs/Test/Screen";
constexpr auto kScreenQml = R"(
import QtQuick
import Kit
Rectangle {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.panel
    Button { objectName: "Close"; x: 100; y: 300; width: 300; text: "Close" }
    Button { objectName: "Open"; x: 600; y: 300; width: 300; text: "Open" }
}
)";

// Every hide and button that the test screens heard, in order.
struct Heard {
    static inline int hides = 0;
    static inline std::vector<std::string> buttons;
    // Forgets what the screens of an earlier test heard.
    static void Clear() {
        hides = 0;
        buttons.clear();
    }
};

template <class T>
class TestScreen : public spades::FadingScreen<T> {
public:
    static constexpr auto kTemplate = kScreenTemplate;

    engine::Sequence HideScreen() override {
        ++Heard::hides;
        return spades::FadingScreen<T>::HideScreen();
    }
    float Opacity() const { return this->canvasGroup.Opacity(); }

protected:
    void OnButtonPressed(const std::string& name) override {
        Heard::buttons.push_back(name);
        if (name == "Close") {
            spades::ScreenManager::Instance()->RemoveScreen();
        } else if (name == "Open") {
            spades::PopupUI::ShowUI(spades::PopupType::PopupOneButton);
        }
    }
};

class Menu : public TestScreen<Menu> {};

class Table : public TestScreen<Table> {
public:
    bool StaysActiveUnderOthers() const override { return true; }
};

// Shown and hidden by switching it on and off.
class Plain : public spades::BaseUI<Plain> {
public:
    static engine::Ref<Plain> ShowUI() { return InstantiatePrefab(kScreenTemplate, true); }

protected:
    void Awake() override { spades::ScreenManager::Instance()->AddScreen(*this); }
};

}  // namespace uitest
