import QtQuick
import Kit

// A renege at the table, which stays until the player looks at the book.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (panelWidth - 2 * Theme.margin) / 2

    Column {
        width: parent.width
        spacing: Theme.spacing

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2 * Theme.iconSize
            height: 2 * Theme.iconSize
            sourceSize.width: width
            sourceSize.height: height
            source: popup.icons + "Info.svg"
        }

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "RENEG!"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: "A card was played off suit while the suit led was still in hand."
            visible: text !== ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            MainButton {
                objectName: "Yes"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "See the book"
            }
        }
    }
}
