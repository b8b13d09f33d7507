import QtQuick
import Kit

// What a streak of online wins is.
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
            text: "WIN STREAK"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: "Win online games in a row and a spade lights up by your score for every win."
            visible: text !== ""
        }
    }
}
