#pragma once
// A window that holds one piece of QML made of the kit, for tests to look at and touch as a player would.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class KitScene {
public:
    // Loads a file of the resources folder, such as "Prefabs/Dev/KitSheet.qml".
    static std::unique_ptr<KitScene> FromFile(const QString& path);
    // Loads QML written by a test; it may `import Kit`.
    static std::unique_ptr<KitScene> FromText(const QByteArray& qml);
    KitScene();
    ~KitScene();

    static QString ResourcesFolder();

    QQuickItem* Root() const { return root.get(); }
    // The item with this objectName anywhere in the window, or null.
    QQuickItem* Find(const QString& name) const;
    // Every item in the window, the overlay of open popups included, in drawing order.
    std::vector<QQuickItem*> Items() const;
    // Every warning that Qt wrote while the scene was loaded and used.
    const std::vector<QString>& Warnings() const;

    // Makes an item of `qml` under `parent`, as the game lays a row or a screen into a template.
    QQuickItem* Add(const QByteArray& qml, QQuickItem& parent);

    QPointF CentreOf(const QQuickItem& item) const;
    void Press(QPointF point);
    void Release(QPointF point);
    void Tap(QPointF point);
    void Tap(const QQuickItem& item) { Tap(CentreOf(item)); }
    QImage Grab();

private:
    void Load(const QByteArray* qml, const QUrl& url);
    void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons);

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QtMessageHandler previousHandler;
};
