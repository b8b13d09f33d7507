import QtQuick
import Kit

// An accepted invitation on its way to the host's room: a small panel over whatever is open, that takes no tap.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
    }

    Panel {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.popupInset
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth
        padding: Theme.margin

        Column {
            width: parent.width
            spacing: Theme.spacing

            Image {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                width: 2 * Theme.iconSize
                height: 2 * Theme.iconSize
                sourceSize.width: width
                sourceSize.height: height
                source: Qt.resolvedUrl("../../../Images/Icons/Spade.svg")
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1600
                    loops: Animation.Infinite
                }
            }

            Label {
                objectName: "text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Joining the room..."
            }
        }
    }
}
