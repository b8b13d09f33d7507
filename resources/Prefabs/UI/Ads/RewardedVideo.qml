import QtQuick
import Kit

// A rewarded video: the game's own short feature over everything, a countdown to the reward, and a
// close button that works from the first second.
Item {
    objectName: "RewardedVideo"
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
        source: Qt.resolvedUrl("../../../Images/Locations/Location4BackgroundA.svg")
    }

    Image {
        x: (parent.width - width) / 2
        y: 260
        width: 860
        height: 669
        sourceSize: Qt.size(width, height)
        source: Qt.resolvedUrl("../../../Images/Backgrounds/Logo.svg")
    }

    Label {
        objectName: "videoMessage"
        x: Theme.margin
        y: 1000
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
        text: "Bid it, make it, take the table home."
    }

    Panel {
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - Theme.margin - height
        width: parent.width - 2 * Theme.margin

        Column {
            width: parent.width
            spacing: Theme.spacing

            Label {
                objectName: "Countdown"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.headingFont
                font.weight: Font.Bold
                color: Theme.heading
                text: ""
            }

            Rectangle {
                width: parent.width
                height: Theme.trackHeight
                radius: height / 2
                color: Theme.track
                clip: true

                // Slides in from the left as the video plays.
                Rectangle {
                    objectName: "Progress"
                    x: -width
                    width: parent.width
                    height: parent.height
                    radius: height / 2
                    color: Theme.selection
                }
            }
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
