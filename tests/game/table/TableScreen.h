#pragma once
// The game screen's template in a window that is never shown, with the table's parts made from it, for
// tests that need the real layout, handles and pictures.

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/table/TableParts.h"
#include "support/HeadlessFrames.h"
#include "support/HeadlessRuntime.h"

namespace spades::tabletest {

struct TableScreen : testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("table-test-" + std::to_string(::getpid()));
        runtime = testsupport::StartHeadless(arguments, folder, SPADES_RESOURCES);
        warningsBefore = engine::Templates::WarningCount();
        bindingErrorsBefore = engine::Templates::BindingErrors();
        const auto canvas =
            engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
        engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", canvas.Get());
        screen = engine::Templates::Instantiate<engine::Object>("Prefabs/Game/GameSimulation", nullptr);
        ASSERT_TRUE(screen);
        parts = TableParts::Build(
            *screen, [this] { return timed; }, nullptr);
        Frames(1);
    }
    void TearDown() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }
    void Frames(int count) const { testsupport::RunFrames(*runtime, count); }
    // A button of the object's template, as the template reports it.
    static void Press(engine::Object& object, std::string_view name) { object.OnButtonPressed(name); }
    void Seconds(double seconds) const { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    bool timed = true;
    int warningsBefore = 0;
    int bindingErrorsBefore = 0;
    std::filesystem::path folder;
    testsupport::ProgramArguments arguments;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Ref<engine::Object> screen;
    TableParts parts;
};

}  // namespace spades::tabletest
