import QtQuick
import Kit

// What the store's screens share: the room shows through, a back button named "Close" at the top left,
// the screen's heading, the player's coins at the top right, and the screen's own panels below, clear of
// the banner.
Item {
    id: screen

    property alias title: heading.text
    default property alias content: body.data
    readonly property int bodyWidth: body.width
    readonly property int bodyHeight: body.height
    readonly property int coinsWidth: 300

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

        Heading {
            id: heading
            objectName: "Title"
            x: Theme.squareButton + Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - screen.coinsWidth - Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
        }

        CoinCounter {
            objectName: "Coins"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: screen.coinsWidth
            text: "0"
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
