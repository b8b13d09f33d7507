import QtQuick
import Kit

// The screenshot just taken, with a field for a message and the button that shares the game's link.
Popup {
    id: popup
    objectName: "ShareScreenshotScreen"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")

    Column {
        width: parent.width
        spacing: Theme.spacing

        Item {
            width: parent.width
            height: Theme.squareButton

            Heading {
                objectName: "ScreenshotHeading"
                anchors.centerIn: parent
                text: "Screenshot"
            }

            CloseButton {
                objectName: "Close"
                anchors.right: parent.right
            }
        }

        Rectangle {
            width: parent.width
            height: width * 4 / 5
            radius: Theme.fieldRadius
            color: Theme.divider

            Image {
                objectName: "image"
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
                fillMode: Image.PreserveAspectFit
            }
        }

        Label {
            objectName: "SavedNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
            text: "Saved to the Valkrin album of your pictures."
        }

        InputField {
            objectName: "input"
            width: parent.width
            height: Theme.fieldHeight
            placeholderText: "Say something about it"
        }

        MainButton {
            objectName: "Share"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 3 / 4
            text: "Share"
        }
    }
}
