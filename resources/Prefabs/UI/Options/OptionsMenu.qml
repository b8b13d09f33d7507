import QtQuick
import Kit

// The settings hub: a button for each settings screen, two to a row.
SettingsScreen {
    id: screen
    title: "Options"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (bodyWidth - 2 * Theme.panelPadding - Theme.spacing) / 2
    readonly property int buttonHeight: Theme.iconButtonHeight

    Panel {
        width: screen.bodyWidth

        Grid {
            columns: 2
            spacing: Theme.spacing

            IconButton {
                objectName: "Rules"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "House Rules"
                icon.source: screen.icons + "Spade.svg"
            }

            IconButton {
                objectName: "Audio"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "Audio"
                icon.source: screen.icons + "Music.svg"
            }

            IconButton {
                objectName: "Profile"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "Profile"
                icon.source: screen.icons + "User.svg"
            }

            IconButton {
                objectName: "Tutorial"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "How to Play"
                icon.source: screen.icons + "Info.svg"
            }

            IconButton {
                objectName: "Tables"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "My Tables"
                icon.source: screen.icons + "Star.svg"
            }

            IconButton {
                objectName: "Decks"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "Card Decks"
                icon.source: screen.icons + "Store.svg"
            }

            IconButton {
                objectName: "AvatarBling"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "Frames and Nameplates"
                icon.source: screen.icons + "Crown.svg"
            }

            IconButton {
                objectName: "SmackTalk"
                width: screen.buttonWidth
                height: screen.buttonHeight
                text: "Chat Phrases"
                icon.source: screen.icons + "Chat.svg"
            }
        }
    }
}
