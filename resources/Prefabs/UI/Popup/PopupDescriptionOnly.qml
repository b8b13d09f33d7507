import QtQuick
import Kit

// A message without a title, gone by itself.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    Column {
        width: parent.width
        spacing: Theme.spacing

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: ""
            visible: text !== ""
        }
    }
}
