#pragma once
// A headless main scene for the shell's tests: the game's own kit, pictures and popup templates, the
// canvas root with its container for screens, and the screen stack, plus the test's own templates.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Handles.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Vec.h"
#include "support/HeadlessRuntime.h"

namespace uitest {

class ShellScene : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a template under the test's resources folder, by resource path ("Prefabs/Test/Screen").
    void WriteTemplate(const std::string& path, const std::string& qml) const;

    void Frames(int count) const;
    void Seconds(double seconds) const { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // A press and a release at a point of the canvas, as a finger would; the next frame hears it.
    void Tap(engine::Vec2 canvas) const;
    // The same at the centre of the named part of an object's template.
    void Tap(const engine::Object& object, const std::string& name) const;

    std::filesystem::path folder;
    testsupport::ProgramArguments arguments;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace uitest
