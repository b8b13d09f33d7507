import QtQuick

// The bottom of the canvas, kept for the advertising banner and nothing else. Its picture is the
// banner being shown, if any.
Rectangle {
    id: strip

    property alias source: picture.source
    readonly property alias picture: picture

    implicitWidth: Theme.canvasWidth
    implicitHeight: Theme.bannerHeight
    color: Theme.banner

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
