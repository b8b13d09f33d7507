import QtQuick
import Kit

// The pause menu over the table: back to the game, the house rules, or leaving the table.
Popup {
    objectName: "PauseMenu"

    Column {
        width: parent.width
        spacing: Theme.spacing

        Heading {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Paused"
        }
        // The sound and music settings go here.
        Item {
            objectName: "AudioPanelSlot"
            width: parent.width
            height: 0
        }
        MainButton {
            objectName: "Close"
            width: parent.width
            text: "RESUME"
        }
        Button {
            objectName: "Rules"
            width: parent.width
            text: "House Rules"
        }
        Button {
            objectName: "Exit"
            width: parent.width
            text: "Leave Table"
        }
    }
}
