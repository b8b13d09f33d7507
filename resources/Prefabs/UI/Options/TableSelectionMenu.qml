import QtQuick
import Kit

// The table collection: a row for every table the player may play on, made in the list by the game,
// the basic table last.
SettingsScreen {
    id: screen
    title: "My Tables"

    Label {
        id: back
        objectName: "backText"
        visible: text !== ""
        width: screen.bodyWidth
        color: Theme.textSecondary
        text: ""
    }

    ScrollList {
        objectName: "tableList"
        y: back.visible ? back.height + Theme.spacing : 0
        width: screen.bodyWidth
        height: screen.bodyHeight - y
    }
}
