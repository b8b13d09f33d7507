import QtQuick
import Kit

// The bank: the coins at the top, what a video pays, and the one main action, free coins.
Item {
    id: screen
    objectName: "BankMenu"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int inner: width - 2 * Theme.margin - 2 * Theme.panelPadding
    readonly property int coinPicture: 260

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        BackButton {
            objectName: "Close"
        }

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Bank"
        }

        CoinCounter {
            objectName: "Coins"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "0"
        }
    }

    Panel {
        x: Theme.margin
        y: header.y + header.height + 2 * Theme.spacing
        width: parent.width - 2 * Theme.margin

        Column {
            width: screen.inner
            spacing: 2 * Theme.spacing

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.coinPicture
                height: screen.coinPicture
                sourceSize: Qt.size(width, height)
                source: screen.icons + "Coin.svg"
            }

            Heading {
                objectName: "Offer"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Free coins!"
            }

            Label {
                objectName: "OfferText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                text: "Watch a short video for coins. A small prize earns another try, up to three a visit."
            }

            Column {
                width: parent.width

                Repeater {
                    model: [
                        { "name": "PrizeSmall", "coins": "25", "chance": "Most videos" },
                        { "name": "PrizeMedium", "coins": "100", "chance": "One in four" },
                        { "name": "PrizeLarge", "coins": "1,000", "chance": "One in twenty" }
                    ]

                    Item {
                        width: parent.width
                        height: Theme.buttonHeight

                        Rectangle {
                            visible: index > 0
                            width: parent.width
                            height: Theme.borderWidth
                            color: Theme.divider
                        }

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingSmall

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.inlineIconSize
                                height: Theme.inlineIconSize
                                sourceSize: Qt.size(width, height)
                                source: screen.icons + "Coin.svg"
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                font.family: Theme.headingFont
                                font.weight: Font.Bold
                                font.pixelSize: Theme.fontAmount
                                color: Theme.heading
                                text: modelData.coins
                            }
                        }

                        Label {
                            objectName: modelData.name
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.textSecondary
                            text: modelData.chance
                        }
                    }
                }
            }

            MainButton {
                objectName: "GetMoreCoins"
                width: parent.width
                text: "FREE COINS"
                icon.source: screen.icons + "Video.svg"
            }
        }
    }
}
