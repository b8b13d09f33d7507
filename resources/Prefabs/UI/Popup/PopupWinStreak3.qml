import QtQuick
import Kit

// Three or more online wins in a row.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    Column {
        width: parent.width
        spacing: Theme.spacing

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2 * Theme.iconSize
            height: 2 * Theme.iconSize
            sourceSize.width: width
            sourceSize.height: height
            source: popup.icons + "Crown.svg"
        }

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "ON A ROLL!"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: "Three wins and more in a row. The table is yours."
            visible: text !== ""
        }
    }
}
