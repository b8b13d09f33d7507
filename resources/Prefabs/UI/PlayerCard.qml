import QtQuick
import Kit

// A player card: the avatar in its frame, the nameplate with the name, then location and platform.
// A screen lays one out in each place where it shows a player or an empty seat. Its pictures are drawn in
// the background, so that the screen is made without waiting for them.
Item {
    id: card

    readonly property int frameSize: 240
    // The avatar fills the frame's ring: its inner edge lies at 126 of the frame's 160 radius.
    readonly property int avatarSize: Math.round(frameSize * 126 / 160)
    readonly property int plateWidth: 280
    readonly property int plateHeight: 63
    readonly property int crownSize: 64

    width: plateWidth
    height: frameSize + plateHeight + 2 * Theme.fontSmall + Theme.spacing

    Item {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.frameSize
        height: card.frameSize

        Image {
            objectName: "frameBG"
            asynchronous: true
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
        }

        Image {
            objectName: "avatar"
            asynchronous: true
            anchors.centerIn: parent
            width: card.avatarSize
            height: card.avatarSize
            sourceSize: Qt.size(width, height)
            source: "../../Images/Avatars/Guest.svg"
        }

        Image {
            objectName: "socialAvatar"
            anchors.centerIn: parent
            width: card.avatarSize
            height: card.avatarSize
            fillMode: Image.PreserveAspectCrop
            visible: false
        }

        // Over the avatar of an empty seat, so that it shows as a silhouette.
        Rectangle {
            objectName: "avatarShade"
            anchors.centerIn: parent
            width: card.avatarSize
            height: card.avatarSize
            radius: width / 2
            color: Theme.roomTop
            opacity: 0.9
            visible: false
        }

        Image {
            objectName: "frame"
            asynchronous: true
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
        }

        Image {
            objectName: "host"
            anchors.right: parent.right
            anchors.top: parent.top
            width: card.crownSize
            height: card.crownSize
            sourceSize: Qt.size(width, height)
            source: "../../Images/Icons/Crown.svg"
            visible: false
        }
    }

    Image {
        id: plate
        objectName: "nameplate"
        asynchronous: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: portrait.height - Theme.spacingSmall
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
            style: Text.Outline
            styleColor: Theme.shadow
            elide: Text.ElideRight
            text: "Guest"
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: plate.bottom
        anchors.topMargin: Theme.spacingSmall / 2
        width: parent.width

        Text {
            objectName: "locationText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.fontMinimum
            color: Theme.textSecondary
            elide: Text.ElideRight
        }

        Text {
            objectName: "platformText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.fontMinimum
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
}
