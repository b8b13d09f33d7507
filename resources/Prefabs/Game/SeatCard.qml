import QtQuick
import Kit

// A seat's player card at the table, laid behind the seat: the player's avatar frame rings the seat's
// picture and the player's nameplate shows at both ends of the seat's name.
Item {
    id: card

    readonly property int avatarSize: 150
    // The frame's ring lies just outside the seat's picture: its inner edge at 126 of its 160 radius.
    readonly property int frameSize: Math.round(avatarSize * 160 / 126)
    // As wide as the seat with the table's margin on either side, so that no plate runs off the screen.
    readonly property int plateWidth: 260
    readonly property int plateHeight: 70
    readonly property int crownSize: 56

    anchors.fill: parent

    Image {
        objectName: "frameBG"
        asynchronous: true
        x: (card.width - width) / 2
        y: card.avatarSize / 2 - height / 2
        width: card.frameSize
        height: card.frameSize
        sourceSize: Qt.size(width, height)
    }

    Image {
        objectName: "avatar"
        asynchronous: true
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.avatarSize
        height: card.avatarSize
        sourceSize: Qt.size(width, height)
        source: "../../Images/Avatars/Guest.svg"
    }

    Image {
        objectName: "socialAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.avatarSize
        height: card.avatarSize
        fillMode: Image.PreserveAspectCrop
        visible: false
    }

    Image {
        objectName: "frame"
        asynchronous: true
        x: (card.width - width) / 2
        y: card.avatarSize / 2 - height / 2
        width: card.frameSize
        height: card.frameSize
        sourceSize: Qt.size(width, height)
    }

    Image {
        objectName: "host"
        asynchronous: true
        x: card.width / 2 - card.frameSize / 2 - width / 3
        y: -height / 2
        width: card.crownSize
        height: card.crownSize
        sourceSize: Qt.size(width, height)
        source: "../../Images/Icons/Crown.svg"
        visible: false
    }

    Image {
        objectName: "nameplate"
        asynchronous: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.avatarSize - Theme.spacingSmall - (height - 56) / 2
        width: card.plateWidth
        height: card.plateHeight
        sourceSize: Qt.size(width, height)

        Text {
            objectName: "nameText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.bodyFont
            font.weight: Font.DemiBold
            font.pixelSize: Theme.fontSmall
            color: Theme.text
            elide: Text.ElideRight
            text: "Guest"
        }
    }
}
