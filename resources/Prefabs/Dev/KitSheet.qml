import QtQuick
import QtQuick.Templates as T
import Kit

// Every component of the kit on one canvas, in each of its states: what a template can be made of.
Rectangle {
    id: sheet
    objectName: "KitSheet"

    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")
    readonly property int column: (width - 2 * Theme.margin - Theme.spacingSmall) / 2
    readonly property int third: (width - 2 * Theme.margin - 2 * Theme.spacingSmall) / 3
    readonly property int listHeight: 370
    readonly property int caption: 110
    readonly property int popupHeight: 336
    readonly property int popupButton: 220
    readonly property int fieldWidth: (width - 2 * Theme.margin - 2 * Theme.spacing - 2 * Theme.spacingSmall) / 3
    readonly property int toggleGap: 2 * Theme.spacing
    readonly property int toggleWidth: (width - 2 * Theme.margin - 2 * Theme.spacing - 2 * toggleGap) / 3

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.roomTop }
        GradientStop { position: 1; color: Theme.roomBottom }
    }

    Ticker {
        objectName: "News"
        width: parent.width
        text: "Win the weekly board and take home its table"
    }

    Column {
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacingSmall
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacingSmall

        Item {
            width: parent.width
            height: Theme.squareButton

            BackButton {
                objectName: "Back"
            }

            Heading {
                objectName: "Title"
                anchors.centerIn: parent
                text: "Tables"
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall

                CoinCounter {
                    objectName: "Coins"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "12,450"
                }

                CloseButton {
                    objectName: "Close"
                }
            }
        }

        ScrollList {
            objectName: "Tables"
            width: parent.width
            height: sheet.listHeight
            spacing: Theme.spacingSmall

            ListRow {
                objectName: "row:Lakefront"
                pictureImage.objectName: "Picture"
                titleLabel.objectName: "Name"
                descriptionLabel.objectName: "Description"
                picture: sheet.icons + "Spade.svg"
                title: "Lakefront"
                description: "Cool felt for a cool head."

                MainButton {
                    objectName: "Buy"
                    height: Theme.compactButtonHeight
                    text: "5,000"
                    icon.source: sheet.icons + "Coin.svg"
                }
            }

            ListRow {
                objectName: "row:RedVelvet"
                picture: sheet.icons + "Trophy.svg"
                title: "Red Velvet Lounge of the Small Hours, Upstairs"
                description: "Dress code applies. The band plays until the last hand is dealt, and nobody leaves before the bags are counted."

                Button {
                    objectName: "Purchased"
                    height: Theme.compactButtonHeight
                    enabled: false
                    text: "Purchased"
                }
            }

            ListRow {
                objectName: "row:AfterHours"
                picture: sheet.icons + "Star.svg"
                title: "After Hours"
                description: "The last table still open."

                Button {
                    objectName: "Use"
                    height: Theme.compactButtonHeight
                    text: "Use"
                }
            }
        }

        Panel {
            width: parent.width
            padding: Theme.spacing

            Grid {
                columns: 1
                spacing: Theme.spacingSmall

                Row {
                    spacing: sheet.toggleGap

                    Toggle {
                        objectName: "Bags"
                        width: sheet.toggleWidth
                        text: "Bags"
                        checked: true
                    }

                    Toggle {
                        objectName: "Nil"
                        width: sheet.toggleWidth
                        text: "Nil"
                    }

                    Toggle {
                        objectName: "Jokers"
                        width: sheet.toggleWidth
                        text: "Jokers"
                        enabled: false
                    }
                }

                Row {
                    spacing: Theme.spacing

                    Label {
                        objectName: "MusicCaption"
                        anchors.verticalCenter: parent.verticalCenter
                        width: sheet.caption
                        text: "Music"
                    }

                    Slider {
                        objectName: "Music"
                        width: sheet.column - sheet.caption - 2 * Theme.spacing
                        value: 0.7
                    }

                    Slider {
                        objectName: "Sound"
                        width: sheet.column - Theme.spacing
                        value: 0.3
                        enabled: false
                    }
                }

                Row {
                    spacing: Theme.spacingSmall

                    Dropdown {
                        objectName: "Target"
                        width: sheet.column - Theme.spacing
                        model: ["250 points", "350 points", "500 points"]
                        currentIndex: 1
                    }

                    Dropdown {
                        objectName: "Clock"
                        width: sheet.column - Theme.spacing
                        model: ["No game clock"]
                        enabled: false
                    }
                }

                Row {
                    spacing: Theme.spacingSmall

                    InputField {
                        objectName: "roomCodeInput"
                        width: sheet.fieldWidth
                        placeholderText: "Room code"
                    }

                    InputField {
                        objectName: "nameInput"
                        width: sheet.fieldWidth
                        text: "Marguerite Fontaine-Okonkwo"
                    }

                    InputField {
                        objectName: "emailInput"
                        width: sheet.fieldWidth
                        placeholderText: "E-mail"
                        enabled: false
                    }
                }
            }
        }

        TabBar {
            objectName: "Period"
            width: parent.width
            currentIndex: 1

            TabButton { objectName: "Daily"; text: "Daily" }
            TabButton { objectName: "Weekly"; text: "Weekly" }
            TabButton { objectName: "Monthly"; text: "Monthly" }
        }

        Grid {
            columns: 3
            spacing: Theme.spacingSmall

            MainButton { objectName: "Start"; width: sheet.third; text: "START" }
            MainButton { objectName: "StartDown"; width: sheet.third; text: "START"; down: true }
            MainButton { objectName: "StartOff"; width: sheet.third; text: "START"; enabled: false }
            Button { objectName: "Multiplayer"; width: sheet.third; text: "Multiplayer" }
            Button { objectName: "MultiplayerDown"; width: sheet.third; text: "Multiplayer"; down: true }
            Button { objectName: "Join"; width: sheet.third; text: "Join"; enabled: false }
        }

        Row {
            spacing: Theme.spacingSmall

            Grid {
                anchors.verticalCenter: parent.verticalCenter
                columns: 2
                spacing: Theme.spacingSmall

                IconButton { objectName: "Store"; text: "Store"; icon.source: sheet.icons + "Coin.svg" }
                IconButton { objectName: "Goals"; text: "Goals"; icon.source: sheet.icons + "Star.svg" }
                IconButton { objectName: "Leaders"; text: "Leaders"; icon.source: sheet.icons + "Trophy.svg"; down: true }
                IconButton { objectName: "Options"; text: "Options"; icon.source: sheet.icons + "Gear.svg"; enabled: false }
            }

            Item {
                width: sheet.width - 2 * Theme.margin - 2 * Theme.iconButtonWidth - 2 * Theme.spacingSmall
                height: sheet.popupHeight
                clip: true

                Label {
                    anchors.centerIn: parent
                    text: "Under the popup"
                }

                Popup {
                    objectName: "Confirm"
                    anchors.fill: parent
                    panelWidth: parent.width - 2 * Theme.spacing

                    Column {
                        spacing: Theme.spacing

                        Heading {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "Leave table?"
                        }

                        Row {
                            spacing: Theme.spacingSmall
                            Button { objectName: "No"; width: sheet.popupButton; text: "No" }
                            MainButton { objectName: "Yes"; width: sheet.popupButton; height: Theme.buttonHeight; text: "Yes" }
                        }
                    }
                }
            }
        }
    }

    BannerStrip {
        objectName: "Banner"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
