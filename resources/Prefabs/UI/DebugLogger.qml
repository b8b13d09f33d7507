import QtQuick
import Kit

// The status viewer: the backend's report as it stood when the viewer opened.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Status"
        }

        CloseButton {
            objectName: "Close"
            anchors.right: parent.right
        }
    }

    Panel {
        x: Theme.margin
        y: header.y + header.height + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.bannerHeight - Theme.margin

        ScrollList {
            width: parent.width
            height: parent.height

            Label {
                id: report
                objectName: "text"
                width: parent.width
                font.pixelSize: Theme.fontSmall
                text: ""
            }

            Label {
                objectName: "Empty"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                visible: report.text === ""
                text: "Nothing to report"
            }
        }
    }
}
