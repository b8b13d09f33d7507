import QtQuick
import Kit

// A private room: its code, the host's card at the bottom with the partner's slot above it and the two
// opponents' slots beside, each slot with its invite and cancel buttons, then the start and the rules.
Item {
    id: screen

    readonly property int cardWidth: 280
    readonly property int cardHeight: 400
    readonly property int slotButtonWidth: 280
    readonly property int slotHeight: cardHeight + Theme.compactButtonHeight + Theme.spacingSmall
    readonly property int sideY: (seats.height - slotHeight) / 2

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    component SlotButtons: Item {
        property string number
        width: screen.slotButtonWidth
        height: Theme.compactButtonHeight
        Button {
            objectName: "Invite" + parent.number
            anchors.fill: parent
            icon.source: screen.icons + "Plus.svg"
            text: "Invite"
        }
        Button {
            objectName: "Cancel" + parent.number
            anchors.fill: parent
            icon.source: screen.icons + "Close.svg"
            text: "Cancel"
            visible: false
        }
    }

    Item {
        id: header
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Private Room"
        }

        CloseButton {
            objectName: "Close"
            anchors.right: parent.right
        }
    }

    Row {
        id: code
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.y + header.height + Theme.spacingSmall
        spacing: Theme.spacing
        Label {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textSecondary
            objectName: "roomCodeLabel"
            text: "Room code"
        }
        Text {
            objectName: "roomCode"
            anchors.verticalCenter: parent.verticalCenter
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.pixelSize: Theme.fontHeading
            font.letterSpacing: 6
            color: Theme.heading
            text: "------"
        }
    }

    Panel {
        id: seats
        x: Theme.margin
        y: header.y + header.height + 100
        width: parent.width - 2 * Theme.margin
        height: screen.slotHeight + screen.cardHeight + 4 * Theme.spacing

        Column {
            x: (parent.width - width) / 2
            y: 0
            spacing: Theme.spacingSmall
            Item { objectName: "Slot0"; width: screen.cardWidth; height: screen.cardHeight }
            SlotButtons { number: "0" }
        }
        Column {
            x: 0
            y: screen.sideY
            spacing: Theme.spacingSmall
            Item { objectName: "Slot1"; width: screen.cardWidth; height: screen.cardHeight }
            SlotButtons { number: "1" }
        }
        Column {
            x: parent.width - width
            y: screen.sideY
            spacing: Theme.spacingSmall
            Item { objectName: "Slot2"; width: screen.cardWidth; height: screen.cardHeight }
            SlotButtons { number: "2" }
        }
        Item {
            objectName: "myProfile"
            x: (parent.width - width) / 2
            y: parent.height - height
            width: screen.cardWidth
            height: screen.cardHeight
        }
    }

    Column {
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - Theme.margin - height
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacing

        MainButton {
            objectName: "Start"
            width: parent.width
            text: "START GAME"
        }

        Row {
            width: parent.width
            spacing: Theme.spacing
            Button {
                objectName: "Rules"
                width: (parent.width - Theme.spacing) / 2
                icon.source: screen.icons + "Info.svg"
                text: "House rules"
            }
            Button {
                objectName: "SwitchToRandom"
                width: (parent.width - Theme.spacing) / 2
                icon.source: screen.icons + "Users.svg"
                text: "Find a game"
            }
        }
    }
}
