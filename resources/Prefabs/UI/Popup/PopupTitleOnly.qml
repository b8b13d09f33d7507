import QtQuick
import Kit

// A short message over the table: a title alone, gone by itself.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    Column {
        width: parent.width
        spacing: Theme.spacing

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: ""
            visible: text !== ""
        }
    }
}
