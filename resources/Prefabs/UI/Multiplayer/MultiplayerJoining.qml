import QtQuick
import Kit

// Random matchmaking: the search clock, the four seats around the table (this player at the bottom, the
// partner at the top), the status line, the host's start button and the way over to a private room.
Item {
    id: screen

    readonly property int cardWidth: 280
    readonly property int cardHeight: 400
    readonly property int statusHeight: 60
    readonly property int sideY: (seats.height - statusHeight) / 2 - cardHeight / 2

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Find a Game"
        }

        CloseButton {
            objectName: "Close"
            anchors.right: parent.right
        }
    }

    Text {
        objectName: "statusText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.y + header.height + Theme.spacingSmall
        text: "0:00"
        font.family: Theme.headingFont
        font.weight: Font.Bold
        font.pixelSize: Theme.fontHeading
        color: Theme.text
    }

    Panel {
        id: seats
        x: Theme.margin
        y: header.y + header.height + 100
        width: parent.width - 2 * Theme.margin
        height: actions.y - Theme.mainButtonHeight - 2 * Theme.spacing - y

        Item { objectName: "Player2"; x: (parent.width - width) / 2; y: 0; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player1"; x: 0; y: screen.sideY; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player3"; x: parent.width - width; y: screen.sideY; width: screen.cardWidth; height: screen.cardHeight }
        Item { objectName: "Player0"; x: (parent.width - width) / 2; y: parent.height - height - screen.statusHeight; width: screen.cardWidth; height: screen.cardHeight }

        Label {
            objectName: "waitingForHost"
            y: parent.height - screen.statusHeight
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            color: Theme.textSecondary
            text: "Searching for other players..."
        }
    }

    Column {
        id: actions
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - Theme.margin - height
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacing

        MainButton {
            objectName: "Start"
            width: parent.width
            text: "START GAME"
            visible: false
        }

        Button {
            objectName: "SwitchToInvite"
            width: parent.width
            icon.source: screen.icons + "Users.svg"
            text: "Play with friends instead"
        }
    }
}
