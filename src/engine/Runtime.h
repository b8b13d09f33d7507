#pragma once
// The program's host: the Qt application, the window with its 1080 x 1920 canvas scaled to fit, the QML
// engine for templates, and the frame loop. The game runs frames at the display's pace while anything on
// the screen changes and lets the loop sleep while nothing does (FramePace); the driver steps them
// itself, 1/60 s at a time, with no window shown.
//
// One frame, in order:
//   1. the clocks advance (Time), and QML's own animations with them;
//   2. the pointer's state since the last frame becomes this frame's (Pointer);
//   3. the button, toggle and field signals that arrived are handed to their screens;
//   4. Start for new active objects, then Update for every active object;
//   5. every sequence whose wait is over runs;
//   6. LateUpdate for every active object;
//   7. destroyed objects and ended sequences are freed, and a requested scene change happens; the
//      templates of the objects destroyed go too, whether or not a Qt event loop runs;
//   8. the world views draw again if anything in the world changed. On a still screen nothing is drawn.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/FramePace.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace engine {

struct RuntimeOptions {
    std::filesystem::path resources;
    // No window on screen; frames come only from Step.
    bool headless = false;
    std::string title = "Valkrin Spades";
    int width = 540;
    int height = 960;
};

class Runtime {
public:
    static constexpr double kFrameSeconds = FramePace::kFrameSeconds;

    // Why a window can't be opened here, or none.
    static std::optional<std::string> DisplayProblem(bool headless);

    Runtime(int& argc, char** argv, RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Instance();
    static bool Exists();

    // Shows the window and runs frames until the window is closed or Quit is called; the exit code.
    int Run();
    // Runs one frame of the given length.
    void Step(double seconds);
    void Quit(int exitCode = 0);
    bool QuitRequested() const;
    // Reports the device pausing or resuming the game to every object.
    void SetPaused(bool paused);
    bool Paused() const;

    QQuickWindow* Window() const;
    QQuickItem* CanvasRoot() const;
    QQmlEngine* Qml() const;
    // Window pixels per canvas pixel.
    double CanvasScale() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
