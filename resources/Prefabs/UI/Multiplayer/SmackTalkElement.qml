import QtQuick
import Kit

// One phrase of the table's picker: a button that sends it.
Button {
    objectName: "SmackTalkElement"
    width: parent ? parent.width : implicitWidth
    implicitWidth: 800
    height: Math.max(Theme.buttonHeight, phrase.implicitHeight + 2 * Theme.spacing)

    Label {
        id: phrase
        objectName: "mainText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.lipHeight / 2
        width: parent.width - 2 * Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 3
        text: ""
    }
}
