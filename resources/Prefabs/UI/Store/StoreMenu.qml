import QtQuick
import Kit

// The store hub: a button for each shop, two to a row.
StoreScreen {
    id: screen
    title: "Store"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (bodyWidth - 2 * Theme.panelPadding - Theme.spacing) / 2
    readonly property int buttonHeight: Theme.iconButtonHeight

    Panel {
        width: screen.bodyWidth

        Grid {
            columns: 2
            spacing: Theme.spacing

            IconButton { objectName: "Tables"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Tables"; icon.source: screen.icons + "Star.svg" }
            IconButton { objectName: "Decks"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Card Decks"; icon.source: screen.icons + "Spade.svg" }
            IconButton { objectName: "Frames"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Frames"; icon.source: screen.icons + "Crown.svg" }
            IconButton { objectName: "Nameplates"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Nameplates"; icon.source: screen.icons + "User.svg" }
            IconButton { objectName: "Avatars"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Avatars"; icon.source: screen.icons + "Users.svg" }
            IconButton { objectName: "SmackTalk"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Chat Phrases"; icon.source: screen.icons + "Chat.svg" }
            IconButton { objectName: "Bank"; width: screen.buttonWidth; height: screen.buttonHeight; text: "Bank"; icon.source: screen.icons + "Coin.svg" }
            IconButton { objectName: "MoreGames"; width: screen.buttonWidth; height: screen.buttonHeight; text: "More Games"; icon.source: screen.icons + "Plus.svg" }
        }
    }
}
