import QtQuick
import Kit
import "../Options"

// Signing in to an account: e-mail and password with the sign-in and the reset mail, and below them the
// sign-in through the social network.
SettingsScreen {
    id: screen
    title: "Login"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int inner: bodyWidth - 2 * Theme.panelPadding

    Column {
        width: screen.bodyWidth
        spacing: Theme.spacing

        Panel {
            width: parent.width

            Column {
                width: screen.inner
                spacing: Theme.spacingSmall

                Label {
                    objectName: "Intro"
                    width: parent.width
                    color: Theme.textSecondary
                    text: "Sign in to keep your coins, tables and wins on every device."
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
                    objectName: "Login"
                    width: parent.width
                    text: "Login"
                }

                Button {
                    objectName: "ForgotPassword"
                    width: parent.width
                    text: "Forgot your password?"
                    icon.source: screen.icons + "Mail.svg"
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.inner
                spacing: Theme.spacing

                Label {
                    objectName: "SocialIntro"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    text: "Or use your social network account"
                }

                Button {
                    objectName: "SocialLogin"
                    width: parent.width
                    text: "Sign in with the social network"
                    icon.source: screen.icons + "Users.svg"
                }
            }
        }
    }
}
