import QtQuick
import Kit

// The private room's code, to share or copy.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (panelWidth - 2 * Theme.margin - Theme.spacing) / 2

    Column {
        width: parent.width
        spacing: Theme.spacing

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2 * Theme.iconSize
            height: 2 * Theme.iconSize
            sourceSize.width: width
            sourceSize.height: height
            source: popup.icons + "Users.svg"
        }

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "PLAYER INVITE"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.headingFont
            font.pixelSize: Theme.fontTitle
            maximumLineCount: 6
            text: "Room Code: "
            visible: text !== ""
        }

        // Sharing is the main way in for a friend, so it has the row to itself; copying and closing
        // share the one below.
        MainButton {
            objectName: "Yes"
            width: parent.width
            height: Theme.buttonHeight
            text: "Share"
            icon.source: popup.icons + "Share.svg"
            enabled: false
        }

        Row {
            spacing: Theme.spacing

            Button {
                objectName: "No"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "Close"
            }

            Button {
                objectName: "Copy"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "Copy"
                icon.source: popup.icons + "Copy.svg"
                enabled: false
            }
        }
    }
}
