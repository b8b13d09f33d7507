import QtQuick
import Kit

// Deleting the account: what is lost, the account's e-mail and password to prove it, and the busy
// indicator that covers the screen while the account goes.
SettingsScreen {
    id: screen
    title: "Delete Account"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int inner: bodyWidth - 2 * Theme.panelPadding

    Panel {
        width: screen.bodyWidth

        Column {
            width: screen.inner
            spacing: Theme.spacingSmall

            Label {
                objectName: "Warning"
                width: parent.width
                text: "Your profile, coins, tables and wins will be gone for good, on every device."
            }

            Item { width: 1; height: Theme.spacingSmall }

            Label { objectName: "EmailLabel"; text: "E-mail" }

            InputField {
                objectName: "emailInput"
                width: parent.width
                placeholderText: "you@example.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }

            Item { width: 1; height: Theme.spacingSmall }

            Label { objectName: "PasswordLabel"; text: "Password" }

            InputField {
                objectName: "passwordInput"
                width: parent.width
                placeholderText: "Your password"
                echoMode: TextInput.Password
            }

            Item { width: 1; height: Theme.spacing }

            MainButton {
                objectName: "Delete"
                width: parent.width
                text: "Delete Account"
            }
        }
    }

    // Over everything, the back button included, until the backend has answered.
    Item {
        objectName: "loader"
        parent: screen
        width: screen.width
        height: screen.height

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }

        MouseArea {
            anchors.fill: parent
        }

        Panel {
            anchors.centerIn: parent

            Column {
                spacing: Theme.spacing

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.squareButton
                    height: Theme.squareButton
                    sourceSize: Qt.size(width, height)
                    source: screen.icons + "Spade.svg"

                    RotationAnimator on rotation {
                        from: 0
                        to: 360
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }

                Label {
                    objectName: "LoaderText"
                    text: "Deleting your account..."
                }
            }
        }
    }
}
