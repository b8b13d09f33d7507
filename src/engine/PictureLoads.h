#pragma once
// Keeps count of the template pictures that load in the background (an image marked `asynchronous`, such
// as a list row's picture), so that drawing a picture from its file never holds up the frame that builds a
// screen: the picture shows a frame or a few later, as the player's device gets to it. Each picture on its
// way holds a PendingWork token, so that a stepped clock lets it in before the next frame and every run
// shows it at the same frame.

#include <QObject>
#include <optional>

#include "engine/PendingWork.h"

class QQuickItem;

namespace engine {

class PictureLoads : public QObject {
    Q_OBJECT
public:
    // Watches every background picture of a template just begun (not yet completed), from now on and
    // whatever it is later given to show.
    static void Watch(QQuickItem* root);

    // Pictures on their way.
    static int Pending() { return pending; }

    // Lets in the pictures on their way, for at most `longestMs` of the wall clock.
    static void Settle(int longestMs);

private:
    explicit PictureLoads(QQuickItem* image);
    ~PictureLoads() override;
    PictureLoads(const PictureLoads&) = delete;
    PictureLoads& operator=(const PictureLoads&) = delete;

private slots:
    void StatusChanged();

private:
    QQuickItem* image;
    std::optional<PendingWork::Token> loading;
    static inline int pending = 0;
};

}  // namespace engine
