import QtQuick
import Kit
import "../Options"

// Making an account: the profile's name and place, the account's e-mail and password, an optional phone
// number, the registration itself, and the ways to the login screen and the privacy policy.
SettingsScreen {
    id: screen
    title: "Register"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int inner: bodyWidth - 2 * Theme.panelPadding
    readonly property int halfWidth: (inner - Theme.spacing) / 2

    ScrollList {
        objectName: "RegisterList"
        width: screen.bodyWidth
        height: screen.bodyHeight

        Panel {
            width: parent.width

            Column {
                width: screen.inner
                spacing: Theme.spacingSmall

                Label {
                    objectName: "Intro"
                    width: parent.width
                    color: Theme.textSecondary
                    text: "Create a profile to earn coins, climb the leaderboards and play online."
                }

                Item { width: 1; height: Theme.spacingSmall }

                Label { objectName: "NameLabel"; text: "Display name" }

                InputField {
                    objectName: "displayNameInput"
                    width: parent.width
                    placeholderText: "The name others see"
                    maximumLength: 24
                }

                Item { width: 1; height: Theme.spacingSmall }

                Label { objectName: "LocationLabel"; text: "Location" }

                InputField {
                    objectName: "locationInput"
                    width: parent.width
                    placeholderText: "Your town or city"
                    maximumLength: 40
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
                    placeholderText: "Choose a password"
                    echoMode: TextInput.Password
                }

                Item { width: 1; height: Theme.spacingSmall }

                Label { objectName: "NumberLabel"; text: "Phone number (optional)" }

                InputField {
                    objectName: "numberInput"
                    width: parent.width
                    placeholderText: "Phone number"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                }

                Item { width: 1; height: Theme.spacing }

                MainButton {
                    objectName: "Register"
                    width: parent.width
                    text: "Create Profile"
                }

                Row {
                    spacing: Theme.spacing

                    Button {
                        objectName: "Login"
                        width: screen.halfWidth
                        text: "I have an account"
                        icon.source: screen.icons + "User.svg"
                    }

                    Button {
                        objectName: "Policy"
                        width: screen.halfWidth
                        text: "Privacy Policy"
                        icon.source: screen.icons + "Lock.svg"
                    }
                }
            }
        }
    }
}
