import QtQuick
import Kit

// The more-games list: one row for each game of the house, made in the list from the row template.
StoreScreen {
    id: screen
    title: "More Games"

    ScrollList {
        objectName: "gameList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }

    Label {
        objectName: "emptyText"
        width: screen.bodyWidth
        y: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: "No other games to show yet. Come back soon."
    }
}
