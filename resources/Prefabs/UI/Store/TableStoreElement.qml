import QtQuick
import Kit

// One tile of the table store: the round table, its title and line, and in one place the price, the
// way to the VIP room, or the mark of a table the player has. The game shows one of the three.
ListRow {
    id: tile

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    // The three buttons take turns in one place, so they share one width.
    readonly property int actionWidth: 300

    pictureImage.objectName: "image"
    titleLabel.objectName: "titleText"
    descriptionLabel.objectName: "descriptionText"
    picture: Qt.resolvedUrl("../../../Images/Tables/Default.svg")
    title: "Table"

    MainButton {
        objectName: "purchaseButton"
        width: tile.actionWidth
        height: Theme.compactButtonHeight
        text: priceLabel.text
        icon.source: tile.icons + "Coin.svg"

        Text {
            id: priceLabel
            objectName: "priceText"
            visible: false
            text: "0"
        }
    }

    Button {
        objectName: "selectButton"
        width: tile.actionWidth
        height: Theme.compactButtonHeight
        text: selectLabel.text
        visible: false

        Text {
            id: selectLabel
            objectName: "selectText"
            visible: false
            text: "Purchased"
        }
    }

    Button {
        objectName: "vipButton"
        width: tile.actionWidth
        height: Theme.compactButtonHeight
        text: "VIP Room"
        icon.source: tile.icons + "Crown.svg"
        visible: false
    }
}
