import QtQuick
import Kit

// The chat phrases of the store: every phrase of the catalogue, a row each, made in the list by the game.
// The player's own phrases carry the switch that puts them in the table's picker; the others their price.
StoreScreen {
    id: screen
    objectName: "SmackTalk"
    title: "Chat Phrases"

    Label {
        id: hint
        objectName: "hintText"
        width: screen.bodyWidth
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        text: "Switch on the phrases you want at the table."
    }

    ScrollList {
        objectName: "itemList"
        y: hint.height + Theme.spacing
        width: screen.bodyWidth
        height: screen.bodyHeight - y
        spacing: Theme.spacingSmall
    }

    Label {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: screen.bodyWidth
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
        text: "The phrases are on their way."
        visible: false
    }
}
