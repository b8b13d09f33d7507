#pragma once
// Which of a few named parts of the screen show, cheaply enough to ask after every frame: the driver's
// `until` runs frames until one of them shows. The parts are found once by a walk over the screen's
// items and then only checked, and found again when new templates have been made.

#include <QPointer>
#include <string>
#include <vector>

class QQuickItem;

namespace driver {

class Watch {
public:
    explicit Watch(std::vector<std::string> names);

    // The path of a watched part that shows now and did not at the last call (or at the start), or "".
    std::string NewlyShown();

private:
    struct Part {
        QPointer<QQuickItem> item;
        std::string path;
        bool shown = false;
    };

    void Find();
    void Collect(QQuickItem* item, const std::string& parentPath);

    std::vector<std::string> names;
    std::vector<Part> parts;
    long madeWhenFound = -1;
    int framesSinceFound = 0;
};

}  // namespace driver
