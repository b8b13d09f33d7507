import QtQuick
import Kit

// A full-screen ad: the game's own poster over everything, with its close button.
Item {
    objectName: "Interstitial"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.banner
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: Qt.resolvedUrl("../../../Images/Locations/Location1BackgroundA.svg")
    }

    Column {
        x: Theme.margin
        y: 320
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacing

        Heading {
            objectName: "adTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontHeading * 1.5
            text: "Hit the Strip!"
        }

        Label {
            objectName: "adMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontLarge
            text: "Five cities of card rooms are waiting, each with its own rules and a table to take home."
        }
    }

    Label {
        objectName: "adNotice"
        x: Theme.margin
        y: Theme.margin + (Theme.squareButton - height) / 2
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSmall
        text: "Advertisement"
    }

    CloseButton {
        objectName: "Close"
        x: parent.width - Theme.margin - width
        y: Theme.margin
    }
}
