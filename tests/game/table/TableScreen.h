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

namespace spades::tabletest {

struct TableScreen : testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("table-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        runtime = std::make_unique<engine::Runtime>(
            argc, argv,
            engine::RuntimeOptions{
                .resources = SPADES_RESOURCES, .headless = true, .width = 1080, .height = 1920});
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
    void Frames(int count) const {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents();
            runtime->Step(engine::Runtime::kFrameSeconds);
        }
    }
    // A button of the object's template, as the template reports it.
    static void Press(engine::Object& object, std::string_view name) { object.OnButtonPressed(name); }
    void Seconds(double seconds) const { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    bool timed = true;
    int warningsBefore = 0;
    int bindingErrorsBefore = 0;
    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Ref<engine::Object> screen;
    TableParts parts;

private:
    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
};

}  // namespace spades::tabletest
