import QtQuick
import Kit

// The frames of the store: a row for each item, made in the list by the game.
StoreScreen {
    id: screen
    title: "Frames"

    ScrollList {
        objectName: "itemList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
