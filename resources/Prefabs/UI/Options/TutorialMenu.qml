import QtQuick
import Kit

// Links to the help pages, one button each.
SettingsScreen {
    id: screen
    title: "How to Play"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    Panel {
        width: screen.bodyWidth

        Column {
            width: screen.bodyWidth - 2 * Theme.panelPadding
            spacing: Theme.spacing

            Button {
                objectName: "HowToPlay"
                width: parent.width
                height: Theme.buttonHeight
                text: "How to Play"
                icon.source: screen.icons + "Info.svg"
            }

            Button {
                objectName: "GettingStarted"
                width: parent.width
                height: Theme.buttonHeight
                text: "Getting Started"
                icon.source: screen.icons + "Play.svg"
            }

            Button {
                objectName: "Rules"
                width: parent.width
                height: Theme.buttonHeight
                text: "House Rules"
                icon.source: screen.icons + "Spade.svg"
            }

            Button {
                objectName: "Features"
                width: parent.width
                height: Theme.buttonHeight
                text: "Game Features"
                icon.source: screen.icons + "Star.svg"
            }

            Button {
                objectName: "Share"
                width: parent.width
                height: Theme.buttonHeight
                text: "Social Sharing"
                icon.source: screen.icons + "Share.svg"
            }
        }
    }
}
