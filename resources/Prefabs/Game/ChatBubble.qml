import QtQuick
import Kit

// A speech bubble beside a seat: a phrase on a light card. A long phrase makes it taller; a short one
// keeps its own height.
Rectangle {
    id: bubble
    objectName: "ChatBubble"

    readonly property int minimumHeight: 96
    // Room above and below the phrase when the bubble grows with it.
    readonly property int textPadding: 45

    width: parent ? parent.width : 360
    height: Math.max(minimumHeight, messageText.implicitHeight + textPadding)
    radius: Theme.buttonRadius
    color: Theme.text
    border.width: Theme.popupBorderWidth
    border.color: Theme.popupBorder

    Text {
        id: messageText
        objectName: "messageText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        font.family: Theme.bodyFont
        font.weight: Font.DemiBold
        font.pixelSize: Theme.fontSmall
        color: Theme.textOnGold
        text: ""
    }
}
