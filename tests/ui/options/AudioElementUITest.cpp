#include <gtest/gtest.h>

#include "ui/options/AudioElementUI.h"

namespace {

using spades::AudioElementUI;

TEST(AudioSettingsEvent, ReportsVolumesInTenthsOfADecibelWithHalvesToEven) {
    struct Case {
        float decibels;
        long reported;
    };
    const Case cases[] = {{-12.25f, -122}, {-12.35f, -124}, {-0.25f, -2}, {-0.75f, -8}, {0, 0}, {-30, -300}};
    for (const Case& each : cases) {
        EXPECT_EQ(AudioElementUI::ReportedVolume(each.decibels), each.reported) << each.decibels << " dB";
    }
}

}  // namespace
