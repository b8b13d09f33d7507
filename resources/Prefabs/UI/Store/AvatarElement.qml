import QtQuick
import Kit

// One row of the avatar store: the avatar, its name and description, and in one place the videos still
// to watch for it, the way to the VIP room, or the mark of an avatar already unlocked.
ListRow {
    id: row

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    // The three buttons take turns in one place, so they share one width.
    readonly property int actionWidth: 300

    pictureImage.objectName: "itemImage"
    titleLabel.objectName: "nameText"
    descriptionLabel.objectName: "descriptionText"
    picture: row.icons + "Star.svg"
    title: "Collector's Item"
    description: "One of a kind at the card room."

    MainButton {
        objectName: "purchaseButton"
        width: row.actionWidth
        height: Theme.compactButtonHeight
        text: priceLabel.text
        icon.source: row.icons + "Video.svg"
        visible: false

        Text {
            id: priceLabel
            objectName: "priceText"
            visible: false
            text: "0"
        }
    }

    Button {
        objectName: "vipButton"
        width: row.actionWidth
        height: Theme.compactButtonHeight
        text: "VIP Room"
        icon.source: row.icons + "Crown.svg"
        visible: false
    }

    Button {
        objectName: "selectButton"
        width: row.actionWidth
        height: Theme.compactButtonHeight
        text: selectLabel.text

        Text {
            id: selectLabel
            objectName: "selectText"
            visible: false
            text: "Watched"
        }
    }
}
