import QtQuick
import Kit

// A Boston: every book of a hand.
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
            source: popup.icons + "Trophy.svg"
        }

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "BOSTON!"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: "Your team made all 13 books."
            visible: text !== ""
        }
    }
}
