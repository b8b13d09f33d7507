import QtQuick
import Kit

// One location: its skyline and name, its mayor, what a win pays, and either the three requirements to
// unlock it or the player's progress with Play. Its rules and its leaders each have a face of their own.
Item {
    id: card
    objectName: "LocationCard"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int inner: width - 2 * Theme.panelPadding
    readonly property int skylineHeight: 600
    readonly property int tablePicture: 180
    readonly property int mainWidth: 440
    readonly property int halfWidth: (inner - Theme.spacing) / 2
    readonly property int rowHeight: 60

    width: 760
    height: parent ? parent.height : 1480

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
    }

    Item {
        x: Theme.borderWidth
        y: Theme.borderWidth
        width: parent.width - 2 * Theme.borderWidth
        height: card.skylineHeight
        clip: true

        Image {
            objectName: "panelModuleBG"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: parent.width
            height: width * 16 / 9
            sourceSize: Qt.size(width, height)
            source: "../../../Images/Locations/Location1BackgroundA.svg"
        }
    }

    // The city, its mayor and its prizes, over the skyline; the requirements or the progress below.
    Item {
        objectName: "mainObject"
        anchors.fill: parent

        Column {
            x: Theme.panelPadding
            y: Theme.panelPadding
            width: card.inner
            spacing: Theme.spacingSmall

            Heading {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                text: ""
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingSmall

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.inlineIconSize
                    height: Theme.inlineIconSize
                    sourceSize: Qt.size(width, height)
                    source: card.icons + "Crown.svg"
                }

                Label {
                    objectName: "mayor"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, card.inner - 300)
                    maximumLineCount: 1
                    font.weight: Font.Bold
                    text: ""
                }

                Label {
                    objectName: "mayorOs"
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 1
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                    text: ""
                }

                Label {
                    objectName: "mayorNeeded"
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 1
                    font.pixelSize: Theme.fontSmall
                    text: "This city needs a mayor"
                }
            }
        }

        // What a win pays, on the foot of the skyline.
        Rectangle {
            x: Theme.spacing
            y: card.skylineHeight - height - Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: card.tablePicture + Theme.spacing
            radius: Theme.buttonRadius
            color: Theme.dim

            Image {
                objectName: "table"
                x: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                width: card.tablePicture
                height: card.tablePicture
                sourceSize: Qt.size(width, height)
                source: "../../../Images/Tables/Table01.svg"
            }

            Column {
                x: card.tablePicture + Theme.spacing
                width: parent.width - x - Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall / 2

                Label {
                    objectName: "prizeLabel"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                    text: "Every win pays"
                }

                Row {
                    spacing: Theme.spacingSmall

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.inlineIconSize
                        height: Theme.inlineIconSize
                        sourceSize: Qt.size(width, height)
                        source: card.icons + "Coin.svg"
                    }

                    Text {
                        objectName: "prizeCoins"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontTitle
                        color: Theme.heading
                        text: "750"
                    }
                }

                Label {
                    objectName: "giftReward"
                    width: parent.width
                    maximumLineCount: 2
                    font.pixelSize: Theme.fontSmall
                    text: ""
                }
            }
        }

        // A card out of focus shows its city and its prizes; its controls belong to the card in the middle.
        Item {
            objectName: "cardControls"
            anchors.fill: parent

            Row {
                id: faces
                x: Theme.panelPadding
                y: card.skylineHeight + Theme.spacing
                spacing: Theme.spacing

                Button {
                    objectName: "HouseRules"
                    width: card.halfWidth
                    text: "Rules"
                    icon.source: card.icons + "Spade.svg"
                }

                Button {
                    objectName: "Leaders"
                    width: card.halfWidth
                    text: "Leaders"
                    icon.source: card.icons + "Trophy.svg"
                }
            }

            // The three requirements, each answered in turn by the check.
            Column {
                objectName: "lockedPanel"
                x: Theme.panelPadding
                y: faces.y + faces.height + 2 * Theme.spacing
                width: card.inner
                spacing: Theme.spacingSmall

                Label {
                    objectName: "unlockHeading"
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    color: Theme.heading
                    text: "To unlock"
                }

                Repeater {
                    model: ["tableReq", "coinsReq", "fakeReq"]

                    Item {
                        width: card.inner
                        height: card.rowHeight

                        Label {
                            objectName: modelData
                            width: parent.width - Theme.iconSize - Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            maximumLineCount: 1
                            text: ""
                        }

                        Image {
                            objectName: modelData + "Tick"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.iconSize
                            height: Theme.iconSize
                            sourceSize: Qt.size(width, height)
                            source: card.icons + "Check.svg"
                            visible: false
                        }

                        Image {
                            objectName: modelData + "Cross"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.iconSize
                            height: Theme.iconSize
                            sourceSize: Qt.size(width, height)
                            source: card.icons + "Close.svg"
                            visible: false
                        }

                        Text {
                            objectName: modelData + "Loader"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font.family: Theme.headingFont
                            font.weight: Font.Bold
                            font.pixelSize: Theme.fontLarge
                            color: Theme.textSecondary
                            text: "..."
                            visible: false
                        }
                    }
                }

                Label {
                    objectName: "missingReq"
                    width: parent.width
                    color: Theme.them
                    font.pixelSize: Theme.fontSmall
                    text: "Something is still missing. Come back when you have it all."
                    visible: false
                }

                Item {
                    width: parent.width
                    height: Theme.spacing
                }

                MainButton {
                    objectName: "Unlock"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: card.mainWidth
                    text: "UNLOCK"
                }
            }

            // The player's progress here, and Play.
            Column {
                objectName: "unlockedPanel"
                x: Theme.panelPadding
                y: faces.y + faces.height + 2 * Theme.spacing
                width: card.inner
                spacing: Theme.spacingSmall
                visible: false

                Grid {
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacingSmall

                    Repeater {
                        model: [
                            { "label": "winsLabel", "text": "Wins", "value": "wins" },
                            { "label": "penaltyLabel", "text": "A loss", "value": "penalty" },
                            { "label": "entryfeeLabel", "text": "Entry fee", "value": "entryfee" },
                            { "label": "prizeLabel2", "text": "Every win", "value": "prizeCoins2" },
                            { "label": "giftLabel", "text": "Gift table", "value": "giftRewardName" },
                            { "label": "finishedLabel", "text": "Times finished", "value": "finishedCounter" }
                        ]

                        Item {
                            width: card.halfWidth
                            height: card.rowHeight + Theme.spacing

                            Label {
                                objectName: modelData.label
                                width: parent.width
                                maximumLineCount: 1
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontMinimum
                                text: modelData.text
                            }

                            Text {
                                objectName: modelData.value
                                y: Theme.fontMinimum + Theme.spacingSmall / 2
                                width: parent.width
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Theme.headingFont
                                font.weight: Font.Bold
                                font.pixelSize: Theme.fontBody
                                color: Theme.text
                                text: "0"
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: Theme.spacing
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing

                    Button {
                        objectName: "tableButton"
                        width: card.inner - card.mainWidth - Theme.spacing
                        text: "Tables"
                        enabled: false
                    }

                    MainButton {
                        objectName: "Play"
                        width: card.mainWidth
                        text: "PLAY"
                        icon.source: card.icons + "Play.svg"
                    }
                }
            }
        }
    }

    // The location's house rules.
    Item {
        objectName: "houseRulesObject"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
        }

        BackButton {
            objectName: "RulesBack"
            x: Theme.panelPadding
            y: Theme.panelPadding
        }

        Heading {
            objectName: "rulesLocationName"
            x: Theme.panelPadding + Theme.squareButton + Theme.spacing
            y: Theme.panelPadding
            width: card.inner - Theme.squareButton - Theme.spacing
            height: Theme.squareButton
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            text: ""
        }

        Column {
            x: Theme.panelPadding
            y: Theme.panelPadding + Theme.squareButton + Theme.spacing
            width: card.inner

            Repeater {
                model: [
                    { "label": "targetScoreLabel", "text": "Play to", "value": "targetScore" },
                    { "label": "difficultyLabel", "text": "Computer bidding", "value": "difficulty" },
                    { "label": "doubleSetLabel", "text": "Double set", "value": "doubleSetText" },
                    { "label": "bostonLabel", "text": "Boston", "value": "boston" },
                    { "label": "firstHandOpenLabel", "text": "First hand open", "value": "firstHandOpen" },
                    { "label": "spadesLeadLabel", "text": "Spades may lead", "value": "spadesLead" },
                    { "label": "useBagsLabel", "text": "Bags", "value": "useBags" },
                    { "label": "tenForTwoLabel", "text": "Ten for two", "value": "tenForTwo" },
                    { "label": "timerRuleLabel", "text": "Turn timer", "value": "timerRule" },
                    { "label": "blindRuleLabel", "text": "Blind bids", "value": "blindRule" },
                    { "label": "firstHandBoardLabel", "text": "First hand board", "value": "firstHandBoardText" },
                    { "label": "powerClockLabel", "text": "Power clock", "value": "powerClockText" }
                ]

                Item {
                    width: card.inner
                    height: card.rowHeight + Theme.spacingSmall

                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: Theme.borderWidth
                        color: Theme.divider
                    }

                    Label {
                        objectName: modelData.label
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 220
                        maximumLineCount: 1
                        text: modelData.text
                    }

                    Text {
                        objectName: modelData.value
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontBody
                        color: Theme.heading
                        text: ""
                    }
                }
            }

            Item {
                width: card.inner
                height: 2 * card.rowHeight

                Label {
                    objectName: "highDeuceLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "High deuce"
                }

                Image {
                    objectName: "highDeuce"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 2 * card.rowHeight - Theme.spacingSmall
                    width: height * 196 / 276
                    sourceSize: Qt.size(width, height)
                    source: "../../../Images/Cards/Faces/S2.svg"
                }
            }
        }
    }

    // This week's leaders of the location's board.
    Item {
        objectName: "leadersObject"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
        }

        BackButton {
            objectName: "LeadersBack"
            x: Theme.panelPadding
            y: Theme.panelPadding
        }

        Heading {
            objectName: "leadersLocationName"
            x: Theme.panelPadding + Theme.squareButton + Theme.spacing
            y: Theme.panelPadding
            width: card.inner - Theme.squareButton - Theme.spacing
            height: Theme.squareButton
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            text: ""
        }

        Label {
            objectName: "leadersHeading"
            x: Theme.panelPadding
            y: Theme.panelPadding + Theme.squareButton + Theme.spacing
            color: Theme.textSecondary
            text: "Most wins this week"
        }

        ScrollList {
            objectName: "leadersList"
            x: Theme.panelPadding
            y: Theme.panelPadding + Theme.squareButton + 2 * Theme.spacing + Theme.fontBody
            width: card.inner
            height: parent.height - y - Theme.panelPadding
            spacing: Theme.spacingSmall
        }

        Label {
            objectName: "noDataAvailableObject"
            x: Theme.panelPadding
            y: parent.height / 2
            width: card.inner
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: "No wins here this week yet. Be the first!"
            visible: false
        }
    }
}
