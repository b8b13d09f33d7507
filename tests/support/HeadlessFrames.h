#pragma once
// Moving the headless runtime as the driver does: frames that run the event loop first, and a finger's
// touches sent to the window as a mouse's.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/Runtime.h"
#include "engine/Vec.h"

namespace testsupport {

// Runs frames as the driver does: the event loop first, where animations start, then the step.
inline void RunFrames(engine::Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        runtime.Step(engine::Runtime::kFrameSeconds);
    }
}

// A finger's press, move or release at a point of the canvas, sent to the window as a mouse's; the button
// is held until the release.
inline void SendMouse(QEvent::Type type, engine::Vec2 canvas) {
    QQuickWindow* window = engine::Runtime::Instance().Window();
    const QPointF at = engine::Runtime::Instance().CanvasRoot()->mapToScene({canvas.x, canvas.y});
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, at, Qt::LeftButton, held, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
}

}  // namespace testsupport
