import QtQuick
import Kit

// Shown once, on the first launch: what the game's notifications are for, before it asks for them.
Item {
    id: screen

    readonly property int pictureSize: 180

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    MouseArea {
        anchors.fill: parent
    }

    Panel {
        x: Theme.margin
        y: (parent.height - Theme.bannerHeight - height) / 2
        width: parent.width - 2 * Theme.margin
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth
        padding: Theme.margin

        Column {
            width: parent.width
            spacing: Theme.spacing

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.pictureSize
                height: screen.pictureSize
                sourceSize: Qt.size(width, height)
                source: Qt.resolvedUrl("../../Images/Icons/Mail.svg")
            }

            Heading {
                objectName: "Title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Don't miss a hand"
            }

            Label {
                objectName: "Explanation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "We'll let you know when a friend invites you to a table, when your prizes are ready and when the new season's goals begin. Nothing else, and never at night."
            }

            Label {
                objectName: "Choice"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
                text: "You can turn notifications off at any time in your device's settings."
            }

            MainButton {
                objectName: "Close"
                width: parent.width
                height: Theme.buttonHeight
                text: "Continue"
            }
        }
    }
}
