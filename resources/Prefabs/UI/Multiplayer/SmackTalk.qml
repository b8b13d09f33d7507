import QtQuick
import Kit

// The phrase picker at an online table: the player's chosen phrases on a panel over the table; a tap on
// one sends it.
Item {
    id: screen
    objectName: "SmackTalkPicker"

    readonly property int panelWidth: 860
    readonly property int listHeight: 860

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Panel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380
        width: screen.panelWidth
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth

        Column {
            width: parent.width
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: Theme.squareButton

                Heading {
                    objectName: "Title"
                    anchors.left: parent.left
                    anchors.right: close.left
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.fontTitle
                    maximumLineCount: 1
                    text: "Say something"
                }

                CloseButton {
                    id: close
                    objectName: "Close"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            ScrollList {
                objectName: "itemList"
                width: parent.width
                height: Math.min(screen.listHeight, contentHeight)
                spacing: Theme.spacingSmall
            }

            Label {
                objectName: "emptyText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                text: "Choose your phrases in the store."
                visible: false
            }
        }
    }
}
