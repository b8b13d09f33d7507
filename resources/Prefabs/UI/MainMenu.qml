import QtQuick
import QtQuick.Templates as T
import Kit

// The home screen: the coins and the news at the top, the game's name over the room, and the panel of
// every way into the game, which slides up from below the canvas when the menu shows.
Item {
    id: menu

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int inner: width - 2 * Theme.margin - 2 * Theme.panelPadding
    readonly property int half: (inner - Theme.spacing) / 2
    readonly property int quarter: (inner - 3 * Theme.spacing) / 4
    readonly property int panelHeight: Theme.mainButtonHeight + 3 * Theme.buttonHeight + Theme.iconButtonHeight
                                       + 4 * Theme.spacing + 2 * Theme.panelPadding
    readonly property int creditsWidth: 240
    readonly property int joinWidth: 240
    readonly property int logoWidth: 860
    readonly property int logoHeight: 669

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.pillHeight

        CoinCounter {
            id: coins
            objectName: "Coins"
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
        }

        // The balance opens the bank.
        T.AbstractButton {
            objectName: "Bank"
            anchors.fill: coins
        }

        Button {
            objectName: "Announcement"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.touchTarget + Theme.lipHeight
            text: "News"
        }
    }

    Image {
        objectName: "letsPlay"
        x: (parent.width - width) / 2
        y: Theme.tickerHeight + Theme.pillHeight + Theme.spacing
        width: menu.logoWidth
        height: menu.logoHeight
        sourceSize: Qt.size(width, height)
        source: Qt.resolvedUrl("../../Images/Backgrounds/Logo.svg")
    }

    // Where the panel stands when the menu is shown, and where it waits, below the canvas, when not.
    Item {
        objectName: "bottomPanelEnter"
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - Theme.margin - menu.panelHeight
    }

    Item {
        objectName: "bottomPanelExit"
        x: Theme.margin
        y: parent.height
    }

    Panel {
        objectName: "bottomPanel"
        x: Theme.margin
        y: parent.height
        width: parent.width - 2 * Theme.margin
        height: menu.panelHeight

        Column {
            width: menu.inner
            spacing: Theme.spacing

            MainButton {
                objectName: "SinglePlayer"
                width: parent.width
                text: "START"
            }

            Row {
                spacing: Theme.spacing

                Button { objectName: "Multiplayer"; width: menu.half; text: "Multiplayer" }
                Button { objectName: "Invite"; width: menu.half; text: "Invite friends" }
            }

            Row {
                spacing: Theme.spacing

                InputField {
                    objectName: "codeInputField"
                    width: menu.inner - menu.joinWidth - Theme.spacing
                    height: Theme.buttonHeight
                    placeholderText: "Room code"
                    inputMethodHints: Qt.ImhDigitsOnly
                }

                Button { objectName: "Join"; width: menu.joinWidth; text: "Join"; enabled: false }
            }

            Row {
                spacing: Theme.spacing

                IconButton { objectName: "Store"; width: menu.quarter; text: "Store"; icon.source: menu.icons + "Coin.svg" }
                IconButton { objectName: "Goals"; width: menu.quarter; text: "Goals"; icon.source: menu.icons + "Star.svg" }
                IconButton { objectName: "Leaderboards"; width: menu.quarter; text: "Leaders"; icon.source: menu.icons + "Trophy.svg" }
                IconButton { objectName: "Options"; width: menu.quarter; text: "Options"; icon.source: menu.icons + "Gear.svg" }
            }

            Row {
                spacing: Theme.spacing

                Button {
                    objectName: "VIP"
                    width: menu.inner - menu.creditsWidth - Theme.spacing
                    text: ">>  VIP Room  <<"
                }

                Button { objectName: "Credits"; width: menu.creditsWidth; text: "Credits" }
            }

            // The menu answers both, but the game keeps them out of sight: signing up and out live in
            // the leaderboards and the profile.
            Button { objectName: "Register"; visible: false; text: "Register" }
            Button { objectName: "Logout"; visible: false; text: "Logout" }
        }
    }
}
