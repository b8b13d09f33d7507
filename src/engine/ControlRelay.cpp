/*
 * Ties a Qt control's signal to a handler, which Fire queues through Templates instead of calling
 * it directly.
 */
#include "engine/ControlRelay.h"

#include "engine/Templates.h"

namespace engine {

ControlRelay::ControlRelay(QObject* control, const char* signal, std::function<void()> handler)
    : QObject(control), action(std::move(handler)) {
    QObject::connect(control, signal, this, SLOT(Fire()));
}

void ControlRelay::Fire() {
    Templates::Queue(action);
}

}  // namespace engine
