/*
 * Checks what the sound panel reports and what it saves. Volumes go through a plain rounding
 * function that needs no scene. The switch is tested on a panel built inside a slot of a small
 * host template, with analytics writing to the test's folder, so one tap can be followed both into
 * the save and into the events file.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "services/AnalyticsController.h"
#include "ui/UIBase.h"
#include "ui/options/AudioElementUI.h"
#include "ui/options/SavedMenuScene.h"

namespace {

using spades::AudioElementUI;

TEST(AudioSettingsEvent, ReportsVolumesInTenthsOfADecibelWithHalvesToEven) {
    struct Case {
        float decibels;
        long reported;
    };
    // A value is scaled by ten and then rounded, with a half going to the even neighbour: -12.25
    // gives -122.5 and reports -122, while -12.35 gives -123.5 and reports -124. Rounding halves
    // away from zero would turn the first into -123 and -0.25 into -3.
    const Case cases[] = {{-12.25f, -122}, {-12.35f, -124}, {-0.25f, -2}, {-0.75f, -8}, {0, 0}, {-30, -300}};
    for (const Case& each : cases) {
        EXPECT_EQ(AudioElementUI::ReportedVolume(each.decibels), each.reported) << each.decibels << " dB";
    }
}

class AudioPanel : public uitest::SavedMenuScene {
protected:
    void SetUp() override {
        SavedMenuScene::SetUp();
        spades::AnalyticsController::Open(folder);
        WriteTemplate("Prefabs/Test/Host", R"(
import QtQuick
Item {
    width: 1080
    height: 1920
    Item { objectName: "Slot"; x: 40; y: 200; width: 1000; height: 1200 }
}
)");
        host = engine::Templates::Instantiate<engine::Object>("Prefabs/Test/Host",
                                                              spades::UIBase::DynamicObjects());
    }
    // Analytics is closed before the base takes the scene down, the reverse of the order in SetUp.
    void TearDown() override {
        spades::AnalyticsController::Close();
        SavedMenuScene::TearDown();
    }

    // Reads the events file from its start on each call, one JSON object a line, so the last name
    // is the newest event. A line without an event field gives an empty name.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(folder / spades::AnalyticsController::kEventsFile);
        for (std::string line; std::getline(in, line);) {
            names.push_back(nlohmann::ordered_json::parse(line).value("event", ""));
        }
        return names;
    }

    engine::Ref<engine::Object> host;
};

// The table's pause menu carries the same panel and names itself in the sound switch's events.
TEST_F(AudioPanel, TheSoundSwitchReportsUnderItsHostsNameAndKeepsTheChoice) {
    struct Case {
        const char* host;
        const char* event;
    };
    for (const Case& each : {Case{"Audio", "Audio_Sound_OFF"}, Case{"GP_Pause", "GP_Pause_Sound_OFF"}}) {
        // The pass before left the sound off, so it is switched on again; otherwise the tap would
        // report the opposite change.
        save->SoundOn = true;
        // The last argument is the host's name, which becomes the start of the event: GP_Pause
        // gives GP_Pause_Sound_OFF.
        const auto panel = engine::Templates::InstantiateIn<AudioElementUI>(
            AudioElementUI::kTemplate, host->Find<engine::Group>("Slot"), std::string(each.host));
        ASSERT_TRUE(panel) << each.host;
        Frames(2);
        Tap(*panel, "soundToggle");
        Frames(2);
        EXPECT_FALSE(save->SoundOn) << each.host;
        EXPECT_EQ(Events().back(), each.event);
        engine::Scene::Destroy(panel);
        Frames(1);
    }
}

}  // namespace
