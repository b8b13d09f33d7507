import QtQuick
import Kit

// The house rules of the running game, one per row, with the top of the trump order in cards.
Popup {
    id: viewer
    objectName: "HouseRulesViewer"

    readonly property int rowHeight: 60
    readonly property int cardWidth: 118
    readonly property int cardHeight: 166
    readonly property var rows: [
        { label: "targetScore", title: "Target score" },
        { label: "difficulty", title: "Computer players" },
        { label: "tenForTwo", title: "Ten for two" },
        { label: "useBags", title: "Bags" },
        { label: "boston", title: "Boston" },
        { label: "firstHandOpen", title: "First hand open" },
        { label: "timerRule", title: "Turn timer" },
        { label: "spadesLead", title: "Spades lead" },
        { label: "blindRule", title: "Blind bids" },
        { label: "doubleSetText", title: "Double set" },
        { label: "powerClockText", title: "Power clock" },
        { label: "firstHandBoardText", title: "First hand board" }
    ]

    panelWidth: Theme.canvasWidth - 2 * Theme.margin

    Column {
        width: parent.width
        spacing: Theme.spacingSmall

        Heading {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "House Rules"
        }

        Repeater {
            model: viewer.rows
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: parent.width
                height: viewer.rowHeight
                radius: Theme.fieldRadius
                color: index % 2 === 0 ? Theme.pill : "transparent"
                Label {
                    objectName: modelData.label + "Title"
                    x: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 1
                    text: modelData.title
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: modelData.label
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: ""
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontBody
                    color: Theme.text
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall
                Label { objectName: "highDeuceTitle"; text: "High deuce"; color: Theme.textSecondary; font.pixelSize: Theme.fontSmall }
                Image {
                    objectName: "highDeuce"
                    width: viewer.cardWidth
                    height: viewer.cardHeight
                    sourceSize.width: width
                    sourceSize.height: height
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall
                Label { objectName: "cardsTitle"; text: "Under the jokers"; color: Theme.textSecondary; font.pixelSize: Theme.fontSmall }
                Row {
                    objectName: "_cardsContainer"
                    spacing: -viewer.cardWidth / 3
                    Image { objectName: "_spadesDuece"; width: viewer.cardWidth; height: viewer.cardHeight; sourceSize.width: width; sourceSize.height: height }
                    Image { objectName: "_diamondDuece"; width: viewer.cardWidth; height: viewer.cardHeight; sourceSize.width: width; sourceSize.height: height }
                    Image { objectName: "_diamondAce"; width: viewer.cardWidth; height: viewer.cardHeight; sourceSize.width: width; sourceSize.height: height }
                }
            }
        }

        Row {
            objectName: "timerRow"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            spacing: Theme.spacingSmall
            Label { objectName: "timerTitle"; text: "Closing in"; color: Theme.textSecondary }
            Text {
                objectName: "timer"
                text: "5"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontBody
                color: Theme.text
            }
        }

        MainButton {
            objectName: "Close"
            width: parent.width
            text: "OK"
        }
    }
}
