import QtQuick
import Kit

// The card table: the header with the two partnerships' scores and the target, the round table with its
// four seats, the turn countdowns, the play button, and the world in which the cards move. Popups and
// dialogs of the game are made in the message container, over everything else.
Item {
    id: screen
    objectName: "GameSimulation"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int tableCentreY: 885
    readonly property int tableSize: 1040
    readonly property int scoreBoxWidth: 400
    readonly property int scoreBoxHeight: 170
    readonly property int badgeSize: 170
    readonly property int seatWidth: 240
    readonly property int seatHeight: 230
    readonly property int timerSize: 110

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // The table, which some skins turn.
    Item {
        objectName: "tableSpinner"
        x: (screen.width - screen.tableSize) / 2
        y: screen.tableCentreY - screen.tableSize / 2
        width: screen.tableSize
        height: screen.tableSize

        // The largest picture of the game: drawn once, at its final size, and in the background, so that
        // the table's first frame doesn't wait for it.
        Image {
            objectName: "tableImage"
            anchors.fill: parent
            asynchronous: true
            source: "../../Images/Tables/Default.svg"
            sourceSize: Qt.size(width, height)
        }
    }

    // The header: hand number, the pause button, and both partnerships' scores around the target.
    Item {
        objectName: "Header"
        x: Theme.margin
        y: Theme.margin / 2
        width: screen.width - 2 * Theme.margin
        height: Theme.squareButton + Theme.spacingSmall + screen.scoreBoxHeight

        // The wallet, as on the menus; the table doesn't open the bank.
        CoinCounter {
            objectName: "Coins"
            y: (Theme.squareButton - height) / 2
            text: "0"
        }

        Text {
            objectName: "handText"
            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.squareButton
            verticalAlignment: Text.AlignVCenter
            text: "HAND 1"
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: Theme.fontBody
            color: Theme.textSecondary
        }

        Repeater {
            model: [
                { side: "Us", title: "US", colour: Theme.us, left: true },
                { side: "Them", title: "THEM", colour: Theme.them, left: false }
            ]
            delegate: PanelFace {
                required property var modelData
                x: modelData.left ? 0 : parent.width - width
                y: Theme.squareButton + Theme.spacingSmall
                width: screen.scoreBoxWidth
                height: screen.scoreBoxHeight

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    Row {
                        spacing: Theme.spacingSmall
                        Text {
                            objectName: "title" + modelData.side
                            text: modelData.title
                            font.family: Theme.bodyFont
                            font.weight: Font.Bold
                            font.pixelSize: Theme.fontSmall
                            color: modelData.colour
                        }
                        // The win streak that this partnership brings to an online game: a spade a win.
                        Row {
                            id: streakRow
                            readonly property string side: modelData.side
                            objectName: "winStreak" + side
                            visible: false
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingSmall / 2
                            Repeater {
                                model: 2
                                delegate: Text {
                                    required property int index
                                    objectName: "winStreak" + streakRow.side + index
                                    visible: false
                                    text: "\u2660"
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.goldTop
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "Score" + modelData.side
                        text: "0"
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontScore
                        color: Theme.text
                    }
                }

                Grid {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacingSmall
                    Label { objectName: "booksLabel" + modelData.side; text: "Books"; font.pixelSize: Theme.fontSmall; color: Theme.textSecondary }
                    Text {
                        objectName: "Books" + modelData.side
                        text: "0/?"
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontBody
                        color: Theme.text
                    }
                    Label {
                        objectName: "bagsLabel" + modelData.side
                        text: "Bags"
                        visible: bags.visible
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }
                    Item {
                        id: bags
                        objectName: "bagsRow" + modelData.side
                        width: bagsText.width
                        height: bagsText.height
                        Text {
                            id: bagsText
                            objectName: "bags" + modelData.side
                            text: "0"
                            font.family: Theme.headingFont
                            font.weight: Font.Bold
                            font.pixelSize: Theme.fontBody
                            color: Theme.text
                        }
                    }
                }
            }
        }

        // The target badge: the score that ends the game, or the power clock.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.squareButton + Theme.spacingSmall
            width: screen.badgeSize
            height: screen.scoreBoxHeight
            Image {
                objectName: "pointsToWinImage"
                asynchronous: true
                anchors.centerIn: parent
                width: screen.badgeSize
                height: screen.badgeSize
                source: screen.icons + "Spade.svg"
                sourceSize: Qt.size(width, height)
            }
            Text {
                objectName: "ScoreTarget"
                anchors.centerIn: parent
                text: "250"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontSmall
                color: Theme.textOnGold
            }
        }
    }

    IconButton {
        objectName: "PauseButton"
        x: screen.width - Theme.margin - width
        y: Theme.margin / 2
        visible: false

        Image {
            objectName: "pauseIcon"
            asynchronous: true
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.lipHeight / 2
            width: Theme.iconSize
            height: Theme.iconSize
            source: screen.icons + "Pause.svg"
            sourceSize: Qt.size(width, height)
        }
        Image {
            objectName: "crossIcon"
            asynchronous: true
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.lipHeight / 2
            width: Theme.iconSize
            height: Theme.iconSize
            visible: false
            source: screen.icons + "Close.svg"
            sourceSize: Qt.size(width, height)
        }
    }

    // The seats' player cards, behind the seats.
    Item { objectName: "SeatProfilesSlot"; anchors.fill: parent }

    // The seats, by turn: the local player at the bottom, then counter-clockwise as play goes round.
    Item { objectName: "Seat0"; x: 10; y: 1200; width: screen.seatWidth; height: screen.seatHeight }
    Item { objectName: "Seat1"; x: screen.width - 10 - width; y: 760; width: screen.seatWidth; height: screen.seatHeight }
    Item { objectName: "Seat2"; x: (screen.width - width) / 2; y: 330; width: screen.seatWidth; height: screen.seatHeight }
    Item { objectName: "Seat3"; x: 10; y: 760; width: screen.seatWidth; height: screen.seatHeight }

    // Where the deck lies and the books are played, and the edges along which each seat's cards lie.
    Item { objectName: "DeckStart"; x: screen.width / 2 - 1; y: screen.tableCentreY - 1; width: 2; height: 2 }
    Item { objectName: "HandBottom"; x: 0; y: 1300; width: screen.width; height: 270 }
    Item { objectName: "HandRight"; x: 770; y: 775; width: 200; height: 200 }
    Item { objectName: "HandTop"; x: 440; y: 420; width: 200; height: 200 }
    Item { objectName: "HandLeft"; x: 110; y: 775; width: 200; height: 200 }

    // The turn countdowns of bidding and of card play, which never run at the same time.
    Item { objectName: "bidTimerSlot"; x: 880; y: 1230; width: screen.timerSize; height: screen.timerSize }
    Item { objectName: "playerPlayTimerSlot"; x: 880; y: 1230; width: screen.timerSize; height: screen.timerSize }

    Item {
        objectName: "PlayButtonSlot"
        x: (screen.width - 300) / 2
        y: 1240
        width: 300
        height: Theme.buttonHeight
    }

    // The cards.
    Item {
        objectName: "Table"
        anchors.fill: parent
    }

    // The online table's chat button and speech bubbles, over the cards.
    Item { objectName: "TableChatSlot"; anchors.fill: parent }

    Item {
        objectName: "MessageContainer"
        anchors.fill: parent
    }
}
