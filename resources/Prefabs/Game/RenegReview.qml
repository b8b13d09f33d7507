import QtQuick
import Kit

// The renege, shown card beside card: the card that led the book and the one that did not follow it.
Popup {
    objectName: "RenegReview"

    readonly property int cardWidth: 294
    readonly property int cardHeight: 414

    Column {
        width: parent.width
        spacing: Theme.spacing

        Heading {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Renege!"
        }
        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: "You held a card of the suit that was led, or led a trump before spades were broken. A renege costs three books."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Repeater {
                model: [{ image: "lead", caption: "Led" }, { image: "played", caption: "You played" }]
                delegate: Column {
                    required property var modelData
                    spacing: Theme.spacingSmall
                    Image {
                        objectName: modelData.image
                        width: 294
                        height: 414
                        sourceSize.width: width
                        sourceSize.height: height
                    }
                    Label {
                        objectName: modelData.image + "Caption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.caption
                        color: Theme.textSecondary
                    }
                }
            }
        }
        MainButton {
            objectName: "Close"
            width: parent.width
            text: "GOT IT"
        }
    }
}
