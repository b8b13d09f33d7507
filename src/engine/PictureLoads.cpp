/*
 * Attaches a watcher to each asynchronous image in an item tree and turns its status changes into
 * a shared count and a token. The count rises when a load begins and falls when it ends or the
 * watcher dies. Settle processes events until the count is zero or time runs out.
 */
#include "engine/PictureLoads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

namespace engine {
namespace {

// The picture item's class and its loading status, as Qt Quick names them.
constexpr const char* kPictureClass = "QQuickImageBase";
constexpr int kStatusLoading = 2;
constexpr int kWaitStepMs = 5;

bool IsLoading(const QQuickItem& image) {
    return image.property("status").toInt() == kStatusLoading;
}

}  // namespace

// The current status isn't read here, so watching has to begin before the load does.
PictureLoads::PictureLoads(QQuickItem* watched) : QObject(watched), image(watched) {
    QObject::connect(image, SIGNAL(statusChanged(QQuickImageBase::Status)), this, SLOT(StatusChanged()));
}

PictureLoads::~PictureLoads() {
    // An item can go in mid-load; the token releases itself, but the count needs this step.
    if (loading) {
        --pending;
    }
}

void PictureLoads::Watch(QQuickItem* root) {
    if (root->inherits(kPictureClass) && root->property("asynchronous").toBool()) {
        new PictureLoads(root);  // the item's child, so it goes with the item
    }
    for (QQuickItem* child : root->childItems()) {
        Watch(child);
    }
}

void PictureLoads::StatusChanged() {
    const bool now = IsLoading(*image);
    // Acts on a change of state only, so a repeated status is not counted twice.
    if (now && !loading) {
        loading.emplace();
        ++pending;
    } else if (!now && loading) {
        loading.reset();
        --pending;
    }
}

void PictureLoads::Settle(int longestMs) {
    QElapsedTimer waited;
    waited.start();
    while (pending > 0 && waited.elapsed() < longestMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kWaitStepMs);
    }
}

}  // namespace engine
