import QtQuick
import Kit

// The private room's code, to share or copy.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (panelWidth - 2 * Theme.margin - 2 * Theme.spacing) / 3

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
            maximumLineCount: 6
            text: "Room Code: "
            visible: text !== ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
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

            MainButton {
                objectName: "Yes"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "Share"
                icon.source: popup.icons + "Share.svg"
                enabled: false
            }
        }
    }
}
