import QtQuick
import Kit
import "../Options"

// The boards of a registered player: a tab for each period, the player's own standing, the first place
// in its own row over the list of the others, and the board's prizes or the way to more coins.
SettingsScreen {
    id: screen
    title: "Leaderboards"

    readonly property int rowHeight: 168
    readonly property int listHeight: bodyHeight - tabs.height - standing.height - rowHeight
                                      - Theme.buttonHeight - 4 * Theme.spacing

    Column {
        width: screen.bodyWidth
        spacing: Theme.spacing

        TabBar {
            id: tabs
            objectName: "Tabs"
            width: parent.width

            TabButton { objectName: "Daily"; text: "Daily" }
            TabButton { objectName: "Weekly"; text: "Weekly" }
            TabButton { objectName: "Monthly"; text: "Monthly" }
        }

        Panel {
            id: standing
            width: parent.width
            padding: Theme.spacing

            Item {
                width: parent.width
                implicitHeight: rankText.implicitHeight

                Label {
                    id: rankText
                    objectName: "playerRank"
                    width: parent.width / 2
                    maximumLineCount: 1
                    text: "--"
                }

                Label {
                    objectName: "playerWins"
                    anchors.right: parent.right
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    maximumLineCount: 1
                    text: "Wins: 0"
                }
            }
        }

        // The board, or in its place the board's prizes.
        Item {
            width: parent.width
            height: screen.rowHeight + Theme.spacing + screen.listHeight

            Item {
                objectName: "leader"
                width: parent.width
                height: screen.rowHeight
            }

            Item {
                y: screen.rowHeight + Theme.spacing
                width: parent.width
                height: screen.listHeight

                ScrollList {
                    objectName: "playersView"
                    anchors.fill: parent
                    spacing: Theme.spacingSmall
                }

                Label {
                    objectName: "noDataAvailableObject"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.panelPadding
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    text: "Loading the board..."
                }
            }

            Item {
                objectName: "prizeView"
                anchors.fill: parent
                visible: false

                ScrollList {
                    objectName: "prizeList"
                    anchors.fill: parent
                    spacing: Theme.spacingSmall
                }
            }
        }

        Item {
            width: parent.width
            height: Theme.buttonHeight

            Button {
                objectName: "WeeklyPrizes"
                anchors.fill: parent
                text: "Daily Prizes"
                icon.source: Qt.resolvedUrl("../../../Images/Icons/Gift.svg")
            }

            MainButton {
                objectName: "MoreCoins"
                anchors.fill: parent
                text: "Get more coins"
                icon.source: Qt.resolvedUrl("../../../Images/Icons/Coin.svg")
                visible: false
            }

            Button {
                objectName: "BackToLeaders"
                anchors.fill: parent
                text: "Back to the board"
                visible: false
            }
        }
    }
}
