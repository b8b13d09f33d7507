#pragma once
// Carries one signal of a template's control (a button's click, a switch's toggle) to the frame loop.
// Only the engine sees this class.

#include <QObject>
#include <functional>

namespace engine {

class ControlRelay : public QObject {
    Q_OBJECT
public:
    // Lives as the item's child, so it goes with the item. `action` runs during the next frame.
    ControlRelay(QObject* control, const char* signal, std::function<void()> action);

public slots:
    void Fire();

private:
    std::function<void()> action;
};

}  // namespace engine
