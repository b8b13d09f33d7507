import QtQuick
import Kit

// An online table's seat cards (SeatCards), and beside each other seat the button that keeps its player
// as a friend, with the note that tells it was done.
SeatCards {
    id: layer

    readonly property int noteWidth: 300

    Repeater {
        model: [
            { seat: 1, x: layer.width - 10 - layer.seatWidth, y: 760 },
            { seat: 2, x: (layer.width - layer.seatWidth) / 2, y: 330 },
            { seat: 3, x: 10, y: 760 }
        ]
        delegate: Item {
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: layer.seatWidth
            height: layer.seatHeight

            IconButton {
                objectName: "AddFriend" + modelData.seat
                x: modelData.seat === 3 ? parent.width - width : 0
                y: -Theme.spacingSmall
                width: Theme.touchTarget
                height: Theme.touchTarget
                icon.source: Qt.resolvedUrl("../../Images/Icons/Plus.svg")
                icon.width: Theme.inlineIconSize
                icon.height: Theme.inlineIconSize
                visible: false
            }

            PanelFace {
                objectName: "FriendAdded" + modelData.seat
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height - Theme.spacingSmall
                width: layer.noteWidth
                height: Theme.touchTarget
                visible: false

                Label {
                    objectName: "friendAddedText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.fontSmall
                    color: Theme.us
                    text: "Friend added"
                }
            }
        }
    }
}
