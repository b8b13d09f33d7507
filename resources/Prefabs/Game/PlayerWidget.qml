import QtQuick
import Kit

// One seat: the avatar in a gold ring that glows while it is the seat's turn, the name on a plate below,
// the dealer's mark, and the badge that shows the seat's bid for a moment.
Item {
    id: seat
    objectName: "PlayerWidget"
    anchors.fill: parent

    readonly property int avatarSize: 150
    readonly property int ringWidth: 8
    readonly property int plateHeight: 56
    readonly property int markSize: 52
    readonly property int badgeWidth: 170
    readonly property int badgeHeight: 110

    Rectangle {
        objectName: "turnIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -seat.ringWidth
        width: seat.avatarSize + 2 * seat.ringWidth
        height: width
        radius: width / 2
        color: "transparent"
        border.width: seat.ringWidth
        border.color: Theme.us
        visible: false
    }

    Rectangle {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        width: seat.avatarSize
        height: seat.avatarSize
        radius: width / 2
        color: Theme.panel
        border.width: Theme.popupBorderWidth
        border.color: Theme.popupBorder
        clip: true

        Image {
            objectName: "playerImage"
            asynchronous: true
            anchors.fill: parent
            anchors.margins: Theme.popupBorderWidth
            source: "../../Images/Avatars/Guest.svg"
            sourceSize: Qt.size(width, height)
        }
        Image {
            objectName: "playerSocialImage"
            anchors.fill: parent
            anchors.margins: Theme.popupBorderWidth
            fillMode: Image.PreserveAspectCrop
            visible: false
        }
    }

    Rectangle {
        objectName: "dealerIndicator"
        x: avatar.x + avatar.width - width * 0.7
        y: 0
        width: seat.markSize
        height: seat.markSize
        radius: width / 2
        color: Theme.text
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
        visible: false
        Text {
            anchors.centerIn: parent
            text: "D"
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.pixelSize: Theme.fontSmall
            color: Theme.textOnGold
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height - Theme.spacingSmall
        width: parent.width
        height: seat.plateHeight
        radius: height / 2
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.popupBorder

        Label {
            objectName: "playerName"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingSmall
            anchors.rightMargin: Theme.spacingSmall
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            maximumLineCount: 1
            text: ""
        }
    }

    Rectangle {
        objectName: "bidWidget"
        anchors.centerIn: avatar
        width: seat.badgeWidth
        height: seat.badgeHeight
        radius: Theme.buttonRadius
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldTop }
            GradientStop { position: 1; color: Theme.goldBottom }
        }
        Column {
            anchors.centerIn: parent
            Text {
                objectName: "bidText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontLarge
                color: Theme.textOnGold
            }
            Text {
                objectName: "bidPossibles"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Poss: 0"
                font.family: Theme.bodyFont
                font.pixelSize: Theme.fontMinimum
                color: Theme.textOnGold
            }
        }
    }
}
