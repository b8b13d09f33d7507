import QtQuick
import Kit

// One entry of a location's weekly standings.
Item {
    id: row
    objectName: "LeaderRow"

    width: parent ? parent.width : 696
    height: Theme.touchTarget

    Text {
        objectName: "rank"
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: Theme.headingFont
        font.weight: Font.Bold
        font.pixelSize: Theme.fontBody
        color: Theme.heading
        text: "1"
    }

    Image {
        objectName: "crown"
        x: 80
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.inlineIconSize
        height: Theme.inlineIconSize
        sourceSize: Qt.size(width, height)
        source: Qt.resolvedUrl("../../../Images/Icons/Crown.svg")
        visible: false
    }

    Label {
        objectName: "playerName"
        x: 80 + Theme.inlineIconSize + Theme.spacingSmall
        width: parent.width - x - 160
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        text: ""
    }

    Text {
        objectName: "wins"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: Theme.headingFont
        font.weight: Font.Bold
        font.pixelSize: Theme.fontBody
        color: Theme.text
        text: "0"
    }
}
