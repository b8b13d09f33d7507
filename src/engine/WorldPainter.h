#pragma once
// Draws the table's world inside a template's rectangle: every sprite under one scene object, far ones
// first, each picture rendered sharp at the size it is shown. Only the engine sees this class.

#include <QQuickPaintedItem>

#include "engine/Ref.h"

namespace engine {

class Object;

class WorldPainter : public QQuickPaintedItem {
public:
    WorldPainter(QQuickItem* frame, Ref<Object> root);
    ~WorldPainter() override;

    void paint(QPainter* painter) override;
    void SetRoot(Ref<Object> root);
    const Ref<Object>& Root() const { return root; }

    // Asks every view to draw again on the next render.
    static void RedrawAll();
    // The painter inside a template item, if one was put there.
    static WorldPainter* In(QQuickItem* frame);
    // The sprites a view draws, in drawing order (back to front).
    static std::vector<Object*> DrawOrder(Object& root);

private:
    void Fit();
    Ref<Object> root;
};

}  // namespace engine
