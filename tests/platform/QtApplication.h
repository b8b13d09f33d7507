#pragma once
// Lets the event loop of the test process's application run until an answer has come in. The
// application itself (offscreen, so that no display is needed) lives for the whole run of the tests.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>

#include "engine/Task.h"

namespace platform::testing {

// Runs the event loop until the task completes or the time is up; true when it completed.
template <class T>
bool RunUntilCompleted(const engine::Task<T>& task,
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QElapsedTimer clock;
    clock.start();
    while (!task.IsCompleted() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return task.IsCompleted();
}

}  // namespace platform::testing
