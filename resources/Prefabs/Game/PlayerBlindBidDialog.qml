import QtQuick
import Kit

// The offer to bid blind for the partnership before the cards are turned over.
Popup {
    objectName: "PlayerBlindBidDialog"

    Column {
        width: parent.width
        spacing: Theme.spacing

        Heading {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Go Blind?"
        }
        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: "Bid for your team before you see your cards. A blind bid that is made earns a bonus."
        }
        Row {
            width: parent.width
            spacing: Theme.spacing
            MainButton {
                objectName: "Blind6"
                width: (parent.width - parent.spacing) / 2
                text: "BLIND 6"
            }
            MainButton {
                objectName: "Blind7"
                width: (parent.width - parent.spacing) / 2
                text: "BLIND 7"
            }
        }
        Button {
            objectName: "Blind0"
            width: parent.width
            text: "No, thanks"
        }
    }
}
