/*
 * Reads and writes the desktop clipboard's text through Qt, converting between UTF-8 strings and
 * QString; a QGuiApplication must exist before either method is called.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "platform/Clipboard.h"

namespace platform {

namespace {

class SystemClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
};

}  // namespace

std::unique_ptr<Clipboard> MakeSystemClipboard() {
    return std::make_unique<SystemClipboard>();
}

}  // namespace platform
