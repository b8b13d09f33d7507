import QtQuick
import Kit

// The house rules in force in a room, to read: one rule a row, and the deuce that ranks high.
Popup {
    id: viewer

    readonly property int rowHeight: 64
    readonly property int cardWidth: 118
    readonly property int cardHeight: 166
    readonly property var rows: [
        { label: "targetScore", title: "Target score" },
        { label: "difficulty", title: "Computer players" },
        { label: "tenForTwo", title: "Ten for two" },
        { label: "useBags", title: "Bags" },
        { label: "boston", title: "Boston" },
        { label: "firstHandOpen", title: "First hand open" },
        { label: "spadesLead", title: "Spades lead" },
        { label: "blind", title: "Blind bids" }
    ]

    panelWidth: Theme.canvasWidth - 2 * Theme.margin

    Column {
        width: parent.width
        spacing: Theme.spacingSmall

        Heading { objectName: "Title"; anchors.horizontalCenter: parent.horizontalCenter; text: "House Rules" }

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
                    x: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: modelData.label + "Title"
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
                    text: "OFF"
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
            Label {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "highDeuceTitle"
                text: "High deuce"
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
            }
            Image {
                objectName: "highDeuce"
                width: viewer.cardWidth
                height: viewer.cardHeight
                sourceSize.width: width
                sourceSize.height: height
            }
        }

        MainButton { objectName: "Close"; width: parent.width; text: "OK" }
    }
}
