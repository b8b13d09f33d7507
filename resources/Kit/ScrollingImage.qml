import QtQuick

// A picture that fills its box and scrolls within it, wrapping round like a repeating texture. The
// offset is in widths and heights of the picture: offsetX 0.25 shows the picture a quarter of its
// width further left, offsetY 0.25 a quarter of its height further down; whole numbers change nothing.
// Four copies, side by side and one above the other, cover the box wherever the offset stands.
Item {
    id: scroller

    property url source
    property real offsetX: 0
    property real offsetY: 0
    readonly property real shiftX: (offsetX - Math.floor(offsetX)) * width
    readonly property real shiftY: (offsetY - Math.floor(offsetY)) * height

    clip: true

    Repeater {
        model: 4

        Image {
            required property int index

            x: (index % 2) * scroller.width - scroller.shiftX
            y: scroller.shiftY - Math.floor(index / 2) * scroller.height
            width: scroller.width
            height: scroller.height
            source: scroller.source
            // Drawn at the window's size: the picture is painted again whenever it moves.
            sourceSize: Qt.size(scroller.width * windowPixels, scroller.height * windowPixels)
            fillMode: Image.Stretch
        }
    }
}
