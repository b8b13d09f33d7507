// The kit's buttons play their press sound through the audio controller, once per press, whatever
// screen their template belongs to.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "ui/AudioController.h"
#include "ui/BaseUI.h"
#include "ui/PopupUI.h"
#include "ui/ShellScene.h"
#include "ui/widgets/ButtonExtraEvents.h"

namespace {

using engine::Ref;

constexpr auto kMenu = "Prefabs/Test/Menu";
// One control of each kind that has a press sound, with "Join" disabled from the start and an
// empty "Rows" area where a test can put a row from another template.
constexpr auto kMenuQml = R"(
import QtQuick
import Kit
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    Button { objectName: "Play"; y: 100; width: 300; text: "Play" }
    MainButton { objectName: "Join"; y: 300; width: 300; text: "Join"; enabled: false }
    CloseButton { objectName: "Close"; x: 600; y: 100 }
    Toggle { objectName: "Music"; y: 500; width: 400 }
    Item {
        objectName: "Rows"
        y: 700
        width: 400
        height: 200
    }
}
)";

// A row of a list, made from its own template inside the menu's.
constexpr auto kRow = "Prefabs/Test/Row";
constexpr auto kRowQml = R"(
import QtQuick
import Kit
Item {
    width: 400
    height: 150
    IconButton { objectName: "Buy"; text: "Buy" }
}
)";

class Menu : public spades::BaseUI<Menu> {};

// Collects the path of each effect that is played in heard, so a test can compare one press with
// the exact list of sounds it made.
class KitButtonSound : public uitest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        WriteTemplate(kMenu, kMenuQml);
        WriteTemplate(kRow, kRowQml);
        // The press sounds are set up before the menu is made from its template. TearDown clears
        // the button component again, so that it does not carry over to other tests.
        spades::ButtonExtraEvents::PutOnKitButtons();
        engine::Audio::WatchEffects([this](std::string_view path) { heard.emplace_back(path); });
        // Effects go through the current controller and do nothing without one. The playlist is
        // empty because no music is needed.
        engine::Scene::Create<spades::AudioController>(nullptr, std::vector<spades::TrackDef>{},
                                                       spades::SoundSettings{});
        menu = engine::Templates::Instantiate<Menu>(kMenu, spades::UIBase::DynamicObjects());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test uses an empty
        // menu. TearDown still runs.
        ASSERT_TRUE(menu);
        Frames(1);
    }
    void TearDown() override {
        // The watcher holds a pointer to this fixture, so it is replaced before the fixture and
        // its heard list go away.
        engine::Audio::WatchEffects({});
        engine::Templates::SetButtonComponent({}, {});
        ShellScene::TearDown();
    }

    // What a press of the named part of the object played, from a silent start.
    std::vector<std::string> PressOf(const engine::Object& object, const std::string& part) {
        // Forgets earlier presses, so that the result belongs to this tap alone. The two frames
        // give the press time to be handled.
        heard.clear();
        Tap(object, part);
        Frames(2);
        return heard;
    }

    static std::vector<std::string> Effect(const char* name) {
        return {std::string("Audio/Effects/") + name};
    }

    Ref<Menu> menu;
    std::vector<std::string> heard;
};

TEST_F(KitButtonSound, EachKindOfKitButtonPlaysItsOwnSoundOnceAndADisabledOneNone) {
    struct Case {
        const char* part;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"Play", Effect("buttonPress")},
        {"Join", {}},
        {"Close", Effect("closePress")},
        {"Music", Effect("togglePress")},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PressOf(*menu, each.part), each.sounds) << each.part;
    }
    // The same button that was silent in the table now sounds, so its silence came from being
    // disabled and not from its kind.
    menu->Find<engine::Button>("Join").SetInteractable(true);
    Frames(1);
    EXPECT_EQ(PressOf(*menu, "Join"), Effect("buttonPress")) << "once it can be pressed";
}

TEST_F(KitButtonSound, ARowsButtonSoundsAndAScreenThatTakesNoInputIsSilent) {
    const auto row =
        engine::Templates::InstantiateIn<engine::Object>(kRow, menu->Find<engine::Group>("Rows"));
    ASSERT_TRUE(row);
    Frames(1);
    EXPECT_EQ(PressOf(*row, "Buy"), Effect("buttonPress")) << "a row's template is not a screen's";
    // Hiding is set on the menu alone, yet the row inside it has to fall silent as well, although
    // it comes from its own template.
    menu->SetHiding(true);
    EXPECT_EQ(PressOf(*menu, "Play"), std::vector<std::string>{}) << "while the menu hides";
    EXPECT_EQ(PressOf(*row, "Buy"), std::vector<std::string>{}) << "while the row's menu hides";
}

// A popup plays the press sound of its buttons itself: its kit buttons carry none of their own.
TEST_F(KitButtonSound, APopupsButtonPlaysThePressSoundOnce) {
    const Ref<spades::PopupUI> popup = spades::PopupUI::ShowUI(spades::PopupType::PopupOneButton);
    ASSERT_TRUE(popup);
    // A second is enough for the popup to slide in, so the tap lands on a button that stands
    // still.
    Frames(60);
    const auto sounds = PressOf(*popup, "Yes");
    // Counts the press sound alone, so another effect played by the popup does not matter, but a
    // second press sound, from the kit button itself, would make it 2.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Effect("buttonPress").front()), 1)
        << testing::PrintToString(sounds);
}

}  // namespace
