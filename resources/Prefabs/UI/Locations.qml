import QtQuick
import QtQuick.Templates as T
import Kit

// The locations carousel: the cards side by side with the focused one in the middle, arrows at the
// sides, a dot for each card, and a plain game for whoever would rather skip the cities.
Item {
    id: screen
    objectName: "Locations"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int cardWidth: 760
    readonly property int dotSize: 24
    readonly property int dotsHeight: 48
    readonly property int skipWidth: 330

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        BackButton {
            objectName: "Close"
        }

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Locations"
        }

        Button {
            objectName: "Skip"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: screen.skipWidth
            text: "Quick game"
        }
    }

    // Where the cards are laid out: the focused card fills it, the others stand beside it.
    Item {
        objectName: "Cards"
        x: (parent.width - screen.cardWidth) / 2
        y: header.y + header.height + Theme.spacing
        width: screen.cardWidth
        height: dots.y - y - Theme.spacingSmall
    }

    IconButton {
        objectName: "leftButton"
        x: Theme.spacing
        y: (parent.height - height) / 2
        display: T.AbstractButton.IconOnly
        icon.source: screen.icons + "Back.svg"
        visible: false
    }

    IconButton {
        objectName: "rightButton"
        x: parent.width - Theme.spacing - width
        y: (parent.height - height) / 2
        display: T.AbstractButton.IconOnly
        icon.source: screen.icons + "Forward.svg"
        visible: false
    }

    Row {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.bannerHeight - Theme.spacing - screen.dotsHeight
        height: screen.dotsHeight
        spacing: Theme.spacing

        Repeater {
            model: 5

            Rectangle {
                objectName: "dot" + index
                anchors.verticalCenter: parent.verticalCenter
                width: screen.dotSize
                height: screen.dotSize
                radius: width / 2
                color: Theme.heading
                visible: false
            }
        }
    }
}
