#include "engine/Runtime.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/FramePace.h"
#include "engine/Log.h"
#include "engine/PictureLoads.h"
#include "engine/PictureProvider.h"
#include "engine/Pointer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/WorldPainter.h"

namespace engine {
namespace {

Runtime* current = nullptr;

// The longest frame the game will take in one go: after a stall it slows down rather than jumps.
constexpr double kLongestFrame = 0.1;
// How long the runtime's end waits for pictures still on their way.
constexpr int kLongestPictureWaitMs = 2000;

// Moves QML's own animations by the game's real clock, so a stepped game steps them too. Qt stops the
// driver whenever no animation runs and counts from zero again when it starts it, so the time given is
// that since the driver last started.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() {
        QObject::connect(this, &QAnimationDriver::started, [this] { origin = Time::Real(); });
    }
    qint64 elapsed() const override { return static_cast<qint64>((Time::Real() - origin) * 1000); }
    void Tick() { advance(); }

private:
    double origin = 0;
};

Vec2 ToCanvas(QQuickItem* canvas, QPointF windowPoint) {
    const QPointF point = canvas->mapFromScene(windowPoint);
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

// Feeds the primary pointer from the window's mouse and touch events; the events go on to the controls.
class PointerFeed : public QObject {
public:
    explicit PointerFeed(QQuickItem* canvas) : canvas(canvas) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->source() == Qt::MouseEventNotSynthesized) {
                    Feed(event->type(), mouse->button(), mouse->scenePosition());
                }
                break;
            }
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: {
                const auto* touch = static_cast<QTouchEvent*>(event);
                if (!touch->points().isEmpty()) {
                    const QEventPoint& first = touch->points().front();
                    const auto type = event->type() == QEvent::TouchBegin ? QEvent::MouseButtonPress
                                      : event->type() == QEvent::TouchEnd ? QEvent::MouseButtonRelease
                                                                          : QEvent::MouseMove;
                    Feed(type, Qt::LeftButton, first.scenePosition());
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Feed(QEvent::Type type, Qt::MouseButton button, QPointF point) {
        const Vec2 canvasPoint = ToCanvas(canvas, point);
        if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
            Pointer::Press(canvasPoint);
        } else if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton) {
            Pointer::Release(canvasPoint);
        } else if (type == QEvent::MouseMove) {
            Pointer::Move(canvasPoint);
        }
    }
    QQuickItem* canvas;
};

// Tells of the events by which the player uses the window, and of the window being shown anew.
class UseWatch : public QObject {
public:
    explicit UseWatch(std::function<void()> used) : used(std::move(used)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::Expose:
            case QEvent::Resize:
            case QEvent::FocusIn:
                used();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> used;
};

// The timer's interval for a frame that many seconds on: the display's pace, or a sleep that ends no
// sooner than the wait it is for.
int TimerMilliseconds(double seconds) {
    constexpr int kFrameMilliseconds = static_cast<int>(FramePace::kFrameSeconds * 1000);
    return seconds <= FramePace::kFrameSeconds ? kFrameMilliseconds
                                               : static_cast<int>(std::ceil(seconds * 1000));
}

// Whether a message of Qt's comes from the templates: their engine, their scripts or their console.
bool FromTemplates(const char* category) {
    const std::string_view name = category == nullptr ? "" : category;
    return name == "qml" || name == "js" || name.starts_with("qt.qml");
}

// Qt's own messages go to the game's log, those of the templates marked "QML:" as the engine's warnings
// are; its warnings are counted.
void ToLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const std::string_view source = FromTemplates(context.category) ? "QML" : "Qt";
    switch (type) {
        case QtDebugMsg:
        case QtInfoMsg:
            Log::Info("{}: {}", source, text);
            break;
        case QtWarningMsg:
            Templates::CountWarning();
            Log::Warning("{}: {}", source, text);
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            Templates::CountWarning();
            Log::Error("{}: {}", source, text);
            break;
    }
}

}  // namespace

struct Runtime::Impl {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    std::unique_ptr<SteppedAnimations> animations;
    std::unique_ptr<PointerFeed> pointerFeed;
    std::unique_ptr<UseWatch> useWatch;
    FramePace pace;
    std::unique_ptr<QTimer> frames;
    // The length of the frame that the timer runs next.
    double planned = kFrameSeconds;
    // Since the last frame: the window drew, the player used it.
    bool drawn = false;
    bool used = false;
    // Since the event loop last went to sleep.
    bool ranFrame = false;

    void PlanFrame(double seconds) {
        planned = seconds;
        if (const int interval = TimerMilliseconds(seconds); interval != frames->interval()) {
            frames->start(interval);
        }
    }

    // Cuts a sleep of the frame loop short.
    void FrameSoon() {
        if (frames && frames->remainingTime() > TimerMilliseconds(kFrameSeconds)) {
            PlanFrame(kFrameSeconds);
        }
    }
    bool headless = false;
    bool quitRequested = false;
    int exitCode = 0;
    bool paused = false;

    // Letterboxes the canvas in the window, proportions kept.
    void Layout() {
        const double scale = std::min(window->width() / Canvas::kWidth, window->height() / Canvas::kHeight);
        canvas->setScale(scale);
        canvas->setPosition({(window->width() - Canvas::kWidth * scale) / 2,
                             (window->height() - Canvas::kHeight * scale) / 2});
        // Templates draw their large pictures at the window's own size, so that painting them again
        // copies pixels rather than scales them.
        qml->rootContext()->setContextProperty(QStringLiteral("windowPixels"), scale);
        WorldPainter::RedrawAll();
    }
};

std::optional<std::string> Runtime::DisplayProblem(bool headless) {
    if (headless || std::getenv("QT_QPA_PLATFORM") != nullptr) {
        return std::nullopt;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return "no display to open a window on (DISPLAY is not set)";
    }
    return std::nullopt;
}

Runtime::Runtime(int& argc, char** argv, RuntimeOptions options) : impl(std::make_unique<Impl>()) {
    // The software renderer draws exactly what a screenshot shows: no shader effects, no particles.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // A binding is compiled to machine code once it has run this many times, rather than the engine's
    // three. Each new page of code is made executable with a system call that stops every core to flush
    // its address cache, which cost a new screen about half of its first frame: most of a screen's
    // bindings run a few times each, and only those that run with every frame of a game are worth it.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD") &&
        !qEnvironmentVariableIsSet("QV4_FORCE_INTERPRETER")) {
        qputenv("QV4_JIT_CALL_THRESHOLD", "100");
    }
    if (options.headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    impl->headless = options.headless;
    qInstallMessageHandler(ToLog);
    impl->app = std::make_unique<QGuiApplication>(argc, argv);
    Resources::SetRoot(options.resources);

    impl->animations = std::make_unique<SteppedAnimations>();
    impl->animations->install();

    impl->qml = std::make_unique<QQmlEngine>();
    impl->qml->setOutputWarningsToStandardError(false);
    impl->qml->addImportPath(QString::fromStdString(options.resources.string()));
    impl->qml->addImageProvider(PictureProvider::kName, new PictureProvider);  // the engine owns it
    QObject::connect(impl->qml.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& list) {
        for (const QQmlError& error : list) {
            Templates::CountWarning();
            Log::Warning("QML: {}", error.toString().toStdString());
        }
    });

    impl->window = std::make_unique<QQuickWindow>();
    impl->window->setTitle(QString::fromStdString(options.title));
    impl->window->setColor(Qt::black);
    impl->window->resize(options.width, options.height);
    impl->canvas = new QQuickItem(impl->window->contentItem());  // owned by the window's content item
    impl->canvas->setObjectName("Canvas");
    impl->canvas->setSize({Canvas::kWidth, Canvas::kHeight});
    impl->canvas->setTransformOrigin(QQuickItem::TopLeft);
    impl->canvas->setClip(true);
    QObject::connect(impl->window.get(), &QWindow::widthChanged, [this] { impl->Layout(); });
    QObject::connect(impl->window.get(), &QWindow::heightChanged, [this] { impl->Layout(); });
    QObject::connect(impl->window.get(), &QWindow::windowStateChanged,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    impl->Layout();

    impl->pointerFeed = std::make_unique<PointerFeed>(impl->canvas);
    impl->window->installEventFilter(impl->pointerFeed.get());
    impl->useWatch = std::make_unique<UseWatch>([this] {
        impl->used = true;
        impl->pace.Wake();
        impl->FrameSoon();
    });
    impl->window->installEventFilter(impl->useWatch.get());
    // A picture drawn after a sleeping frame, such as the first of an animation that it started, brings
    // the next frame at once.
    QObject::connect(impl->window.get(), &QQuickWindow::frameSwapped, [this] {
        impl->drawn = true;
        impl->FrameSoon();
    });
    current = this;
}

Runtime::~Runtime() {
    // Pictures still on their way are let in first: a load cut off by its item's going leaves the picture
    // loader holding what it had read.
    PictureLoads::Settle(kLongestPictureWaitMs);
    Scene::Clear();
    Templates::DispatchControls();
    // The templates of the objects just destroyed go now, while the window they draw in still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    impl->window.reset();
    Templates::ForgetCompiled();
    impl->qml.reset();
    // An animation stopped by the items' going leaves its timer's stop queued; it must run while the
    // application stands, or the thread's animation timer keeps a timer that no longer exists and the
    // next runtime of the process ticks it.
    QCoreApplication::sendPostedEvents();
    impl->animations->uninstall();
    qInstallMessageHandler(nullptr);
    current = nullptr;
}

Runtime& Runtime::Instance() {
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

int Runtime::Run() {
    // One line when the player first sees the game, for whoever times the start.
    QObject::connect(
        impl->window.get(), &QQuickWindow::frameSwapped, impl->window.get(),
        [] { Log::Info("window: first frame shown"); }, Qt::SingleShotConnection);
    impl->window->show();
    QElapsedTimer clock;
    clock.start();
    impl->frames = std::make_unique<QTimer>();
    impl->frames->setTimerType(Qt::PreciseTimer);
    QObject::connect(impl->frames.get(), &QTimer::timeout, [this, &clock] {
        // A sleep of a still screen counts whole; a stall beyond what was planned is cut short as a stall
        // of a frame at the display's pace is.
        const double seconds =
            std::min(clock.nsecsElapsed() / 1e9, kLongestFrame + (impl->planned - kFrameSeconds));
        clock.restart();
        impl->ranFrame = true;
        Step(seconds);
        if (impl->quitRequested) {
            impl->app->exit(impl->exitCode);
            return;
        }
        const bool drawn = std::exchange(impl->drawn, false);
        const bool used = std::exchange(impl->used, false);
        const FrameActivity seen{.busy = drawn || used, .nextWait = Sequences::SecondsToNextWait()};
        impl->PlanFrame(impl->pace.AfterFrame(seen, seconds));
    });
    // Whatever wakes the sleeping loop from outside (an answer from the network, a file, the window)
    // brings the next frame at once: the loop woke before it ran a frame.
    auto* events = QAbstractEventDispatcher::instance();
    QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, impl->frames.get(),
                     [this] { impl->ranFrame = false; });
    QObject::connect(events, &QAbstractEventDispatcher::awake, impl->frames.get(), [this] {
        if (!impl->ranFrame) {
            impl->FrameSoon();
        }
    });
    impl->frames->start(TimerMilliseconds(kFrameSeconds));
    const int code = impl->quitRequested ? impl->exitCode : impl->app->exec();
    impl->frames.reset();
    Scene::Quit();
    return code;
}

void Runtime::Step(double seconds) {
    Time::Advance(seconds);
    impl->animations->Tick();
    Scene::RunFrame();
    if (Scene::TakeWorldChanged()) {
        WorldPainter::RedrawAll();
    }
}

void Runtime::Quit(int exitCode) {
    impl->quitRequested = true;
    impl->exitCode = exitCode;
}

bool Runtime::QuitRequested() const {
    return impl->quitRequested;
}

void Runtime::SetPaused(bool paused) {
    if (paused == impl->paused) {
        return;
    }
    impl->paused = paused;
    Scene::Pause(paused);
}

bool Runtime::Paused() const {
    return impl->paused;
}

QQuickWindow* Runtime::Window() const {
    return impl->window.get();
}

QQuickItem* Runtime::CanvasRoot() const {
    return impl->canvas;
}

QQmlEngine* Runtime::Qml() const {
    return impl->qml.get();
}

double Runtime::CanvasScale() const {
    return impl->canvas->scale();
}

}  // namespace engine
