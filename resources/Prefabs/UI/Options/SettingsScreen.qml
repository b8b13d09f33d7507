import QtQuick
import Kit

// What the settings screens share: the room shows through, a back button named "Close" at the top left
// with the screen's heading beside it, and the screen's own panels below, clear of the banner.
Item {
    id: screen

    property alias title: heading.text
    default property alias content: body.data
    readonly property int bodyWidth: body.width
    readonly property int bodyHeight: body.height

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        BackButton {
            objectName: "Close"
        }

        // Named, so that the heading takes the screen's "Title" text in the player's language.
        Heading {
            id: heading
            objectName: "Title"
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.squareButton + Theme.spacing)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
        }
    }

    Item {
        id: body
        x: Theme.margin
        y: header.y + header.height + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.bannerHeight - Theme.margin
    }
}
