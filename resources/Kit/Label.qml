import QtQuick

// Plain text in the body type. It wraps within its width, and elides where its lines are limited.
Text {
    textFormat: Text.PlainText
    font.family: Theme.bodyFont
    font.pixelSize: Theme.fontBody
    color: Theme.text
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
