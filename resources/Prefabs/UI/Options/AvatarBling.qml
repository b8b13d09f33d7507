import QtQuick
import Kit

// The chooser of the avatar's frame and the nameplate, with the player card showing the result.
SettingsScreen {
    id: screen
    title: "Frames and Nameplates"

    Column {
        width: screen.bodyWidth
        spacing: Theme.spacing

        Panel {
            width: parent.width

            Item {
                implicitWidth: screen.bodyWidth - 2 * Theme.panelPadding
                implicitHeight: 400

                Item {
                    objectName: "profile"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 280
                    height: parent.height
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.bodyWidth - 2 * Theme.panelPadding
                spacing: Theme.spacing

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
            }
        }
    }
}
