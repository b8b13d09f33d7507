import QtQuick
import Kit

// The goals' introduction: what a season of goals is, and the video that unlocks it.
Item {
    id: screen
    objectName: "GoalInstructions"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int inner: width - 2 * Theme.margin - 2 * Theme.panelPadding
    readonly property int starSize: 220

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
            text: "Goals"
        }
    }

    Panel {
        x: Theme.margin
        y: header.y + header.height + 2 * Theme.spacing
        width: parent.width - 2 * Theme.margin

        Column {
            width: screen.inner
            spacing: 2 * Theme.spacing

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.starSize
                height: screen.starSize
                sourceSize: Qt.size(width, height)
                source: screen.icons + "Trophy.svg"
            }

            Heading {
                objectName: "Heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Ten goals, one jackpot"
            }

            Label {
                objectName: "Explain1"
                width: parent.width
                text: "Every goal is a feat at the table: four aces in one hand, a blind seven, a ten that walks, a Boston, the Chicago table."
            }

            Label {
                objectName: "Explain2"
                width: parent.width
                text: "Earn a goal in a game and it counts when the game ends. Claim its coins here, then watch a video to earn it again."
            }

            Label {
                objectName: "Explain3"
                width: parent.width
                text: "Count all ten and the season's jackpot of 250,000 coins is yours."
            }

            MainButton {
                objectName: "Watch"
                width: parent.width
                text: "WATCH TO UNLOCK"
                icon.source: screen.icons + "Video.svg"
            }
        }
    }
}
