import QtQuick
import Kit

// The countdown of a turn, in a ring beside the local player's seat.
Rectangle {
    objectName: "TurnTimer"
    anchors.fill: parent
    radius: width / 2
    color: Theme.panel
    border.width: Theme.popupBorderWidth
    border.color: Theme.us
    visible: false

    Text {
        objectName: "text"
        anchors.centerIn: parent
        textFormat: Text.StyledText
        text: "16"
        font.family: Theme.headingFont
        font.weight: Font.Bold
        font.pixelSize: Theme.fontLarge
        color: Theme.us
    }
}
