#pragma once
// For tests that call the game's server clients outside the game: the one Qt application they need, and a
// wait for a client's answer that gives up after ten seconds.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "engine/Task.h"

namespace spadestest {

inline QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "spades-flow-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// The answer, or a default one with a failure when none came in time.
template <class T>
const T& Await(const engine::Task<T>& task) {
    constexpr int kLongestWaitMs = 10000;
    QElapsedTimer timer;
    timer.start();
    while (!task.IsCompleted() && timer.elapsed() < kLongestWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(task.IsCompleted()) << "no answer in time";
    static T none;
    return task.IsCompleted() ? task.Result() : none;
}

}  // namespace spadestest
