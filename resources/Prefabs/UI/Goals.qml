import QtQuick
import Kit

// The goal season: the goals left and the jackpot over the list of the ten goals.
Item {
    id: screen
    objectName: "Goals"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int inner: width - 2 * Theme.margin - 2 * Theme.panelPadding
    readonly property int leftWidth: 300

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
            text: "Goals"
        }
    }

    Panel {
        id: jackpot
        x: Theme.margin
        y: header.y + header.height + Theme.spacing
        width: parent.width - 2 * Theme.margin

        Item {
            implicitWidth: screen.inner
            implicitHeight: Theme.mainButtonHeight + Theme.buttonHeight

            Column {
                width: screen.leftWidth
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    objectName: "goalLeftCount"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontHeading * 1.25
                    color: Theme.heading
                    text: "10"
                }

                Text {
                    objectName: "goalLeft"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontSmall
                    color: Theme.heading
                    text: "GOALS LEFT"
                }
            }

            Column {
                x: screen.leftWidth + Theme.spacing
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall

                Row {
                    spacing: Theme.spacingSmall

                    Label {
                        objectName: "jackpotLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.textSecondary
                        text: "Season jackpot"
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.inlineIconSize
                        height: Theme.inlineIconSize
                        sourceSize: Qt.size(width, height)
                        source: screen.icons + "Coin.svg"
                    }

                    Text {
                        objectName: "jackpotCoins"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontAmount
                        color: Theme.heading
                        text: "250,000"
                    }
                }

                MainButton {
                    objectName: "Claim"
                    width: parent.width
                    text: "CLAIM JACKPOT"
                    icon.source: screen.icons + "Crown.svg"
                    enabled: false
                }
            }
        }
    }

    ScrollList {
        objectName: "goalList"
        x: Theme.margin
        y: jackpot.y + jackpot.height + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.bannerHeight - Theme.margin
    }
}
