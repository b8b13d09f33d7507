import QtQuick
import Kit

// Two online wins in a row.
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
            source: popup.icons + "Star.svg"
        }

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "TWO IN A ROW!"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: "Your team has won two games running. Keep the streak going."
            visible: text !== ""
        }
    }
}
