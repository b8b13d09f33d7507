import QtQuick
import Kit

// The button that plays the selected card, over the local player's hand.
Item {
    objectName: "PlayButton"
    anchors.fill: parent

    MainButton {
        objectName: "playButton"
        anchors.fill: parent
        text: "PLAY"
        visible: false
    }
}
