#include "kit/KitScene.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<QString>& CollectedWarnings() {
    static std::vector<QString> warnings;
    return warnings;
}

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        CollectedWarnings().push_back(message);
    }
}

// The kit is drawn as a phone would draw it with no graphics card: Qt's software renderer, no window
// system. One application serves every scene of the test process, and it is gone before Qt's own
// statics are torn down at exit.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // Qt warns on every use of its runtime folder when the machine has none, as a machine without
        // a desktop session may; the test gives it a private one so that warnings are about the kit.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    void TearDown() override { application.reset(); }

private:
    int argc = 1;
    char name[10] = "kit_tests";
    char* argv[2] = {name, nullptr};
    QTemporaryDir runtime;
    std::unique_ptr<QGuiApplication> application;
};

// Google Test owns its environments and deletes them after the last test.
[[maybe_unused]] const ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace

KitScene::KitScene() : previousHandler(nullptr) {
    CollectedWarnings().clear();
    previousHandler = qInstallMessageHandler(CollectWarning);
    engine.addImportPath(ResourcesFolder());
}

KitScene::~KitScene() {
    root.reset();
    qInstallMessageHandler(previousHandler);
}

QString KitScene::ResourcesFolder() {
    return QCoreApplication::applicationDirPath() + "/../share/valkrin-spades/resources";
}

std::unique_ptr<KitScene> KitScene::FromFile(const QString& path) {
    auto scene = std::make_unique<KitScene>();
    scene->Load(nullptr, QUrl::fromLocalFile(ResourcesFolder() + "/" + path));
    return scene;
}

std::unique_ptr<KitScene> KitScene::FromText(const QByteArray& qml) {
    auto scene = std::make_unique<KitScene>();
    scene->Load(&qml, QUrl::fromLocalFile(ResourcesFolder() + "/Prefabs/Dev/TestScene.qml"));
    return scene;
}

void KitScene::Load(const QByteArray* qml, const QUrl& url) {
    QQmlComponent component(&engine);
    if (qml) {
        component.setData(*qml, url);
    } else {
        component.loadUrl(url);
    }
    std::unique_ptr<QObject> made(component.create());
    for (const QQmlError& error : component.errors()) {
        CollectedWarnings().push_back(error.toString());
    }
    if (qobject_cast<QQuickItem*>(made.get()) != nullptr) {
        root.reset(static_cast<QQuickItem*>(made.release()));
    }
    if (!root) {
        CollectedWarnings().push_back("the scene has no item at its root: " + url.toString());
        return;
    }
    root->setParentItem(window.contentItem());
    window.resize(int(root->width()), int(root->height()));
    // Rows, columns and grids place their items when a frame is drawn, as the game's first frame does.
    Grab();
}

QQuickItem* KitScene::Add(const QByteArray& qml, QQuickItem& parent) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl::fromLocalFile(ResourcesFolder() + "/Prefabs/Dev/TestRow.qml"));
    std::unique_ptr<QObject> made(component.beginCreate(engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item == nullptr) {
        for (const QQmlError& error : component.errors()) {
            CollectedWarnings().push_back(error.toString());
        }
        return nullptr;
    }
    // From here the parent owns the item.
    made.release()->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    Grab();
    return item;
}

const std::vector<QString>& KitScene::Warnings() const {
    return CollectedWarnings();
}

QQuickItem* KitScene::Find(const QString& name) const {
    for (QQuickItem* item : Items()) {
        if (item->objectName() == name) {
            return item;
        }
    }
    return nullptr;
}

std::vector<QQuickItem*> KitScene::Items() const {
    std::vector<QQuickItem*> items;
    std::vector<QQuickItem*> pending{window.contentItem()};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        items.push_back(item);
        const QList<QQuickItem*> children = item->childItems();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return items;
}

QPointF KitScene::CentreOf(const QQuickItem& item) const {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

void KitScene::SendMouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
    QMouseEvent event(type, point, window.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    QCoreApplication::processEvents();
}

void KitScene::Press(QPointF point) {
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void KitScene::Release(QPointF point) {
    SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void KitScene::Tap(QPointF point) {
    Press(point);
    Release(point);
}

QImage KitScene::Grab() {
    return window.grabWindow();
}
