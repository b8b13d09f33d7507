import QtQuick
import Kit

// A new password for the account, typed twice, with the one it replaces.
SettingsScreen {
    id: screen
    title: "Change Password"

    readonly property int inner: bodyWidth - 2 * Theme.panelPadding

    Panel {
        width: screen.bodyWidth

        Column {
            width: screen.inner
            spacing: Theme.spacingSmall

            Label { objectName: "CurrentLabel"; text: "Current password" }

            InputField {
                objectName: "currentPassword"
                width: parent.width
                placeholderText: "Your password now"
                echoMode: TextInput.Password
            }

            Item { width: 1; height: Theme.spacingSmall }

            Label { objectName: "NewLabel"; text: "New password" }

            InputField {
                objectName: "newPassword"
                width: parent.width
                placeholderText: "Choose a new password"
                echoMode: TextInput.Password
            }

            Item { width: 1; height: Theme.spacingSmall }

            Label { objectName: "ConfirmLabel"; text: "Confirm new password" }

            InputField {
                objectName: "confirmPassword"
                width: parent.width
                placeholderText: "The new password again"
                echoMode: TextInput.Password
            }

            Item { width: 1; height: Theme.spacing }

            MainButton {
                objectName: "Confirm"
                width: parent.width
                text: "Change Password"
            }
        }
    }
}
