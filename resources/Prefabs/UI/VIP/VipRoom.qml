import QtQuick
import Kit
import "../Options"

// The VIP room: the player card with a picker for each part of the player's look and the table, then
// the full-screen ads option and the house rules.
SettingsScreen {
    id: screen
    title: "VIP Room"

    readonly property int rowWidth: bodyWidth - 2 * Theme.panelPadding

    ScrollList {
        objectName: "VipList"
        width: screen.bodyWidth
        height: screen.bodyHeight

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacing

                Item {
                    objectName: "profile"
                    x: (parent.width - width) / 2
                    width: 280
                    height: 400
                }

                ArrowPicker {
                    caption: "Avatar"
                    captionName: "AvatarCaption"
                    leftName: "AvatarLeft"
                    rightName: "AvatarRight"
                    pictureName: "avatarImage"
                    textName: "avatarText"
                }

                ArrowPicker {
                    caption: "Frame"
                    captionName: "FrameCaption"
                    leftName: "FrameLeft"
                    rightName: "FrameRight"
                    pictureName: "frameImage"
                    textName: "frameText"
                }

                ArrowPicker {
                    caption: "Nameplate"
                    captionName: "NameplateCaption"
                    leftName: "NameplateLeft"
                    rightName: "NameplateRight"
                    pictureName: "nameplateImage"
                    textName: "nameplateText"
                    pictureSize: 63
                    pictureWidth: 280
                }

                ArrowPicker {
                    caption: "Card deck"
                    captionName: "DeckCaption"
                    leftName: "DeckLeft"
                    rightName: "DeckRight"
                    pictureName: "deckImage"
                    textName: "deckText"
                }

                ArrowPicker {
                    caption: "Table"
                    captionName: "TableCaption"
                    leftName: "TableLeft"
                    rightName: "TableRight"
                    pictureName: "tableImage"
                    textName: "tableText"
                    pictureSize: 220
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacingSmall

                Toggle { objectName: "fullscreenAds"; width: parent.width; text: "Full-screen ads" }

                // The double set's choices, named so that they show in the player's language.
                Item {
                    visible: false

                    Text { id: half; objectName: "Half"; text: "Half" }
                    Text { id: full; objectName: "Full"; text: "Full" }
                    Text { id: off; objectName: "Off"; text: "Off" }
                }

                ChoiceRow {
                    objectName: "DoubleSet"
                    text: "Double set"

                    Dropdown {
                        objectName: "doubleSetDropDown"
                        anchors.fill: parent
                        model: [half.text, full.text, off.text]
                    }
                }

                Toggle { objectName: "bags"; width: parent.width; text: "Bags" }
                Toggle { objectName: "tenForTwo"; width: parent.width; text: "Ten for two" }
                Toggle { objectName: "firstHandOpen"; width: parent.width; text: "First hand open, no bids" }
                Toggle { objectName: "boston"; width: parent.width; text: "Boston" }
                Toggle { objectName: "timer"; width: parent.width; text: "Turn timer" }
                Toggle { objectName: "spadesLead"; width: parent.width; text: "Spades may lead before broken" }
                Toggle { objectName: "blind"; width: parent.width; text: "Blind bids" }
                Toggle { objectName: "powerClock"; width: parent.width; text: "Power clock" }
                Toggle { objectName: "firstHandBoard"; width: parent.width; text: "First hand board" }
            }
        }
    }
}
