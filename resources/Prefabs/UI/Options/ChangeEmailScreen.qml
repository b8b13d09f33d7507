import QtQuick
import Kit

// A new e-mail address for the account.
SettingsScreen {
    id: screen
    title: "Change E-mail"

    readonly property int inner: bodyWidth - 2 * Theme.panelPadding

    Panel {
        width: screen.bodyWidth

        Column {
            width: screen.inner
            spacing: Theme.spacingSmall

            Label {
                objectName: "Intro"
                width: parent.width
                color: Theme.textSecondary
                text: "Your account will use this address to sign in and to receive its mail."
            }

            Item { width: 1; height: Theme.spacingSmall }

            Label { objectName: "EmailLabel"; text: "New e-mail" }

            InputField {
                objectName: "newEmail"
                width: parent.width
                placeholderText: "you@example.com"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }

            Item { width: 1; height: Theme.spacing }

            MainButton {
                objectName: "Confirm"
                width: parent.width
                text: "Change E-mail"
            }
        }
    }
}
