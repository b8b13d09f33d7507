/*
 * Pumps Qt's events in short slices, checking `done` before each one, so a condition that already
 * holds returns without handling any.
 */
#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace platform {

void WaitForEvents(const std::function<bool()>& done, double seconds) {
    constexpr int kSliceMillis = 10;
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < static_cast<qint64>(seconds * 1000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSliceMillis);
    }
}

}  // namespace platform
