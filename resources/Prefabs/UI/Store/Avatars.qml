import QtQuick
import Kit

// The avatar store: the player's own picture with the month of the social picture for coins, then a row
// for each avatar that videos unlock, made in the list by the game.
StoreScreen {
    id: screen
    title: "Avatars"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int portrait: 180

    Panel {
        id: own
        width: screen.bodyWidth

        Item {
            implicitWidth: screen.bodyWidth - 2 * Theme.panelPadding
            implicitHeight: Math.max(screen.portrait, details.implicitHeight)

            Image {
                objectName: "defaultAvatar"
                width: screen.portrait
                height: screen.portrait
                sourceSize: Qt.size(width, height)
                source: Qt.resolvedUrl("../../../Images/Avatars/Guest.svg")
            }

            Image {
                objectName: "avatar"
                width: screen.portrait
                height: screen.portrait
                fillMode: Image.PreserveAspectCrop
                visible: false
            }

            Column {
                id: details
                x: screen.portrait + Theme.spacing
                width: parent.width - x
                spacing: Theme.spacingSmall

                Text {
                    objectName: "nameText"
                    width: parent.width
                    textFormat: Text.PlainText
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontLarge
                    color: Theme.text
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: "Guest"
                }

                Label {
                    objectName: "pictureText"
                    width: parent.width
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    maximumLineCount: 2
                    text: "Show your own picture for a month."
                }

                Row {
                    id: buttons
                    readonly property int buttonWidth: (parent.width - spacing) / 2
                    spacing: Theme.spacingSmall

                    MainButton {
                        objectName: "Unlock"
                        width: buttons.buttonWidth
                        height: Theme.compactButtonHeight
                        text: "Unlock 2,000"
                        icon.source: screen.icons + "Coin.svg"
                    }

                    Button {
                        objectName: "Subscribe"
                        width: buttons.buttonWidth
                        height: Theme.compactButtonHeight
                        text: "Renew 1,000"
                        icon.source: screen.icons + "Coin.svg"
                    }
                }
            }
        }
    }

    ScrollList {
        objectName: "avatarList"
        y: own.height + Theme.spacing
        width: screen.bodyWidth
        height: screen.bodyHeight - y
    }
}
