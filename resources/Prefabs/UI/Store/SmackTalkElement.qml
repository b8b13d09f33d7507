import QtQuick
import Kit

// One phrase of the store: the phrase beside the switch that puts it in the table's picker, or, until it is
// bought, the phrase with its price on the buy button. The game shows the one that fits.
Panel {
    id: row
    objectName: "SmackTalkElement"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buyWidth: 240

    width: parent ? parent.width : implicitWidth
    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    padding: Theme.rowPadding
    contentHeight: Math.max(Theme.touchTarget, mainLabel.implicitHeight, buyLabel.implicitHeight)

    Label {
        id: mainLabel
        objectName: "mainText"
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 3
        text: ""
    }

    Toggle {
        id: toggle
        objectName: "toggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        objectName: "purchasable"
        anchors.fill: parent
        visible: false

        Label {
            id: buyLabel
            objectName: "purchasableText"
            anchors.left: parent.left
            anchors.right: buy.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 3
            color: Theme.textSecondary
            text: ""
        }

        MainButton {
            id: buy
            objectName: "purchaseButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.buyWidth
            height: Theme.compactButtonHeight
            text: priceLabel.text
            icon.source: row.icons + "Coin.svg"

            Text {
                id: priceLabel
                objectName: "priceText"
                visible: false
                text: "0"
            }
        }
    }
}
