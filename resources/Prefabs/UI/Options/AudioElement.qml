import QtQuick
import Kit

// The audio settings panel: sound on or off, the two volumes, and the music with its play mode.
Column {
    id: element

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int rowWidth: width - 2 * Theme.panelPadding
    readonly property int caption: 260
    readonly property int trackButton: (rowWidth - 2 * Theme.spacing) / 3

    width: parent ? parent.width : Theme.canvasWidth - 2 * Theme.margin
    spacing: Theme.spacing

    Panel {
        width: parent.width

        Column {
            width: element.rowWidth
            spacing: Theme.spacingSmall

            Toggle {
                id: soundToggle
                objectName: "soundToggle"
                width: parent.width
                text: "Sound"
                checked: true
            }

            ChoiceRow {
                objectName: "Music"
                text: "Music"
                controlWidth: element.rowWidth - element.caption

                Slider {
                    objectName: "musicSlider"
                    anchors.fill: parent
                    enabled: soundToggle.checked
                }
            }

            ChoiceRow {
                objectName: "Effects"
                text: "Effects"
                controlWidth: element.rowWidth - element.caption

                Slider {
                    objectName: "sfxSlider"
                    anchors.fill: parent
                    enabled: soundToggle.checked
                }
            }
        }
    }

    Panel {
        width: parent.width

        Column {
            width: element.rowWidth
            spacing: Theme.spacing

            Heading {
                objectName: "NowPlaying"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                text: "Now playing"
            }

            Label {
                objectName: "trackName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontLarge
                maximumLineCount: 1
            }

            Label {
                objectName: "trackArtist"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                maximumLineCount: 1
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Button {
                    objectName: "Left"
                    width: element.trackButton
                    height: Theme.buttonHeight
                    text: "Previous"
                }

                Button {
                    objectName: "Loop"
                    width: element.trackButton
                    height: Theme.buttonHeight

                    // Exactly one of the two shows: the track repeats, or the playlist plays through.
                    Label {
                        objectName: "loopImage"
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -Theme.lipHeight / 2
                        font.weight: Font.DemiBold
                        text: "Repeat one"
                        visible: false
                    }

                    Label {
                        objectName: "sequenceImage"
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -Theme.lipHeight / 2
                        font.weight: Font.DemiBold
                        text: "Play all"
                    }
                }

                Button {
                    objectName: "Right"
                    width: element.trackButton
                    height: Theme.buttonHeight
                    text: "Next"
                }
            }
        }
    }
}
