import QtQuick
import Kit

// The nameplates of the store: a row for each item, made in the list by the game.
StoreScreen {
    id: screen
    title: "Nameplates"

    ScrollList {
        objectName: "itemList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
