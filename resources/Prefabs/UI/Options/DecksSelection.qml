import QtQuick
import Kit

// The chooser of the card back: a row for each deck the player may use, made in the list by the game.
SettingsScreen {
    id: screen
    title: "Card Decks"

    ScrollList {
        objectName: "itemList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
