import QtQuick
import QtQuick.Templates as T

// The player's coins: a coin and the amount, on a pill. Its text is the amount as the game wrote it.
T.Label {
    id: control

    leftPadding: Theme.pillInset + Theme.coinSize + Theme.spacingSmall
    rightPadding: Theme.panelPadding
    topPadding: (Theme.pillHeight - contentHeight) / 2
    bottomPadding: topPadding
    verticalAlignment: Text.AlignVCenter

    textFormat: Text.PlainText
    font.family: Theme.headingFont
    font.weight: Font.Bold
    font.pixelSize: Theme.fontAmount
    color: Theme.heading

    background: Rectangle {
        radius: height / 2
        color: Theme.pill
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        Image {
            x: Theme.pillInset
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.coinSize
            height: Theme.coinSize
            sourceSize: Qt.size(width, height)
            source: Qt.resolvedUrl("../Images/Icons/Coin.svg")
        }
    }
}
