import QtQuick
import Kit

// The score sheet of a hand or of the whole game: both partnerships side by side, row by row, the coins
// earned so far, and the buttons to share, take a picture, earn more coins and go on.
Popup {
    id: sheet

    property bool online: false
    readonly property int labelWidth: 340
    readonly property int rowHeight: 58
    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property var rows: [
        { cell: "lastHand", title: "Last hand" },
        { cell: "books", title: "Books" },
        { cell: "bags", title: "Bags" },
        { cell: "penaltyBooks", title: "Penalty books" },
        { cell: "bonusBooks", title: "Bonus books" },
        { cell: "points", title: "Points" },
        { cell: "pentaltyPonts", title: "Penalty points" },
        { cell: "bonusPoints", title: "Bonus points" },
        { cell: "total", title: "Total" }
    ]

    panelWidth: Theme.canvasWidth - 2 * Theme.margin

    Column {
        width: parent.width
        spacing: Theme.spacingSmall

        Heading {
            objectName: "header"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ""
        }

        Row {
            width: parent.width
            Item { width: sheet.labelWidth; height: sheet.rowHeight }
            Repeater {
                model: [{ name: "usTitle", title: "US", colour: Theme.us },
                        { name: "themTitle", title: "THEM", colour: Theme.them }]
                delegate: Text {
                    required property var modelData
                    objectName: modelData.name
                    width: (parent.width - sheet.labelWidth) / 2
                    height: sheet.rowHeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.title
                    font.family: Theme.bodyFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontBody
                    color: modelData.colour
                }
            }
        }

        Repeater {
            model: sheet.rows
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                width: parent.width
                height: sheet.rowHeight
                color: index % 2 === 0 ? Theme.pill : "transparent"
                radius: Theme.fieldRadius

                Label {
                    x: Theme.spacing
                    width: sheet.labelWidth - Theme.spacing
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    objectName: row.modelData.cell + "Title"
                    maximumLineCount: 1
                    text: row.modelData.title
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                }
                Repeater {
                    model: 2
                    delegate: Text {
                        required property int index
                        objectName: row.modelData.cell + index
                        x: sheet.labelWidth + index * (row.width - sheet.labelWidth) / 2
                        width: (row.width - sheet.labelWidth) / 2
                        height: row.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "0"
                        font.family: Theme.headingFont
                        font.weight: Font.Bold
                        font.pixelSize: row.modelData.cell === "total" ? Theme.fontLarge : Theme.fontBody
                        color: row.modelData.cell === "total" ? Theme.heading : Theme.text
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingSmall
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.coinSize
                height: Theme.coinSize
                source: sheet.icons + "Coin.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            Label { objectName: "coinsEarnedTitle"; anchors.verticalCenter: parent.verticalCenter; text: "Coins earned" }
            Text {
                objectName: "coinsEarned"
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontLarge
                color: Theme.heading
            }
        }

        Row {
            objectName: "timerRow"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            spacing: Theme.spacingSmall
            Label { objectName: "timerTitle"; text: "Next hand in"; color: Theme.textSecondary }
            Text {
                objectName: "timer"
                text: "15"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontBody
                color: Theme.text
            }
        }

        Row {
            width: parent.width
            spacing: Theme.spacingSmall
            Button {
                objectName: "earnCoinsButton"
                width: (parent.width - 2 * parent.spacing) / 3
                visible: !sheet.online
                text: "Free coins"
            }
            Button {
                objectName: "Share"
                width: (parent.width - 2 * parent.spacing) / 3
                text: "Share"
            }
            Button {
                objectName: "Screenshot"
                width: (parent.width - 2 * parent.spacing) / 3
                text: "Picture"
            }
        }

        MainButton {
            objectName: "Close"
            width: parent.width
            text: "CONTINUE"
        }
    }
}
