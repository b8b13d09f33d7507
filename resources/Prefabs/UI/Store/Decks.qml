import QtQuick
import Kit

// The card decks of the store: a row for each item, made in the list by the game.
StoreScreen {
    id: screen
    title: "Card Decks"

    ScrollList {
        objectName: "itemList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
