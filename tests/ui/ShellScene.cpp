/*
 * Builds and tears down a headless scene in which shell tests run. SetUp makes a temporary
 * resources folder, links the game's shared parts into it, starts the runtime on that folder, and
 * then creates the canvas root, its container and the screen stack, in that order. Tests add
 * templates of their own, send mouse events and run frames by hand, so nothing moves on between
 * calls.
 */
#include "ui/ShellScene.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <fstream>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "support/HeadlessFrames.h"
#include "support/HeadlessRuntime.h"
#include "ui/ScreenManager.h"

namespace uitest {
namespace {

// The parts of the game's resources that the shell's templates are made of.
constexpr const char* kShared[] = {"Kit", "Images", "Audio", "Prefabs/Scenes", "Prefabs/UI"};

}  // namespace

void ShellScene::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             ("ui-test-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Prefabs");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const std::filesystem::path resources = SPADES_RESOURCES;
    // Prefabs itself is a real directory and only the listed parts are links, so a template
    // written to Prefabs/Test lands in the temporary folder.
    for (const char* shared : kShared) {
        std::filesystem::create_directories((folder / shared).parent_path());
        std::filesystem::create_directory_symlink(resources / shared, folder / shared);
    }
    runtime = testsupport::StartHeadless(arguments, folder, folder);
    const auto root = engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
    engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
    engine::Scene::Create<spades::ScreenManager>(nullptr);
}

void ShellScene::TearDown() {
    // The runtime was started on this folder, so it goes first. remove_all deletes the links
    // without following them, which leaves the game's resources in place.
    runtime.reset();
    std::filesystem::remove_all(folder);
}

void ShellScene::WriteTemplate(const std::string& path, const std::string& qml) const {
    const auto file = folder / (path + ".qml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << qml;
}

void ShellScene::Frames(int count) const {
    testsupport::RunFrames(*runtime, count);
}

void ShellScene::Tap(engine::Vec2 canvas) const {
    testsupport::SendMouse(QEvent::MouseButtonPress, canvas);
    testsupport::SendMouse(QEvent::MouseButtonRelease, canvas);
}

void ShellScene::Tap(const engine::Object& object, const std::string& partName) const {
    // For a part at (600, 300) of size 300 by 80 the tap lands at (750, 340).
    const auto part = object.Find<engine::Group>(partName);
    const engine::Vec2 corner = part.CanvasPosition();
    const engine::Vec2 size = part.Size();
    Tap({corner.x + size.x / 2, corner.y + size.y / 2});
}

}  // namespace uitest
