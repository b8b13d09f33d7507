import QtQuick
import Kit

// The player's profile: the card with the avatar steppers and the social picture switch, the form of
// name, e-mail, location and phone, the suit order of the hand, and the account's buttons.
SettingsScreen {
    id: screen
    title: "Profile"

    readonly property url cards: Qt.resolvedUrl("../../../Images/Cards/Faces/")
    readonly property int rowWidth: bodyWidth - 2 * Theme.panelPadding
    readonly property int cardWidth: 280
    readonly property int cardHeight: 400
    readonly property int stepWidth: 250
    readonly property int captionWidth: 250
    readonly property int suitWidth: 92
    readonly property int suitHeight: 130
    readonly property int half: (rowWidth - Theme.spacing) / 2

    ScrollList {
        objectName: "ProfileList"
        width: screen.bodyWidth
        height: screen.bodyHeight

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacing

                Heading {
                    objectName: "playerName_Text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                }

                Item {
                    width: parent.width
                    height: screen.cardHeight

                    Button {
                        objectName: "Left"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: screen.stepWidth
                        text: "Previous"
                    }

                    Item {
                        objectName: "card"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: screen.cardWidth
                        height: screen.cardHeight
                    }

                    Button {
                        objectName: "Right"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: screen.stepWidth
                        text: "Next"
                    }
                }

                Toggle {
                    objectName: "socialAvatarToggle"
                    width: parent.width
                    text: "Use my social picture"
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacingSmall

                ChoiceRow {
                    objectName: "NameCaption"
                    text: "Name"
                    controlWidth: screen.rowWidth - screen.captionWidth

                    InputField {
                        objectName: "nameInput"
                        anchors.fill: parent
                        placeholderText: "Your name"
                        maximumLength: 40
                    }
                }

                ChoiceRow {
                    objectName: "EmailCaption"
                    text: "E-mail"
                    controlWidth: screen.rowWidth - screen.captionWidth

                    InputField {
                        objectName: "emailInput"
                        anchors.fill: parent
                        placeholderText: "name@example.com"
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                    }

                    // A record's address, once it has one, is shown here and can't be typed over.
                    Label {
                        objectName: "emailText"
                        anchors.fill: parent
                        leftPadding: Theme.panelPadding
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 1
                        color: Theme.textSecondary
                        visible: false
                    }
                }

                ChoiceRow {
                    objectName: "LocationCaption"
                    text: "Location"
                    controlWidth: screen.rowWidth - screen.captionWidth

                    InputField {
                        objectName: "locationInput"
                        anchors.fill: parent
                        placeholderText: "Your city"
                        maximumLength: 40
                    }
                }

                ChoiceRow {
                    objectName: "PhoneCaption"
                    text: "Phone"
                    controlWidth: screen.rowWidth - screen.captionWidth

                    InputField {
                        objectName: "numberInput"
                        anchors.fill: parent
                        placeholderText: "Phone number"
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                    }
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacing

                Label {
                    objectName: "HandOrderCaption"
                    width: parent.width
                    text: "Hand order"
                }

                // The suits of the hand from left to right: positions 3, 2, 1 and 0 of the order.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing

                    Image { objectName: "suitOrder3"; width: screen.suitWidth; height: screen.suitHeight; sourceSize: Qt.size(width, height); source: screen.cards + "SA.svg" }
                    Image { objectName: "suitOrder2"; width: screen.suitWidth; height: screen.suitHeight; sourceSize: Qt.size(width, height); source: screen.cards + "DA.svg" }
                    Image { objectName: "suitOrder1"; width: screen.suitWidth; height: screen.suitHeight; sourceSize: Qt.size(width, height); source: screen.cards + "CA.svg" }
                    Image { objectName: "suitOrder0"; width: screen.suitWidth; height: screen.suitHeight; sourceSize: Qt.size(width, height); source: screen.cards + "HA.svg" }
                }

                Item {
                    width: parent.width
                    height: Theme.buttonHeight

                    MainButton {
                        objectName: "UnlockHandOrder"
                        anchors.fill: parent
                        text: "Unlock for 5,000"
                        icon.source: Qt.resolvedUrl("../../../Images/Icons/Coin.svg")
                    }

                    Dropdown {
                        objectName: "handOrder"
                        anchors.fill: parent
                        visible: false
                    }
                }
            }
        }

        Panel {
            width: parent.width

            Grid {
                columns: 2
                spacing: Theme.spacing

                Button { objectName: "ChangePassword"; width: screen.half; text: "Reset password" }
                Button { objectName: "ChangeEmail"; width: screen.half; text: "Change e-mail" }
                Button { objectName: "Delete"; width: screen.half; text: "Delete account" }
                Button { objectName: "Logout"; width: screen.half; text: "Log out" }
            }
        }
    }
}
