import QtQuick
import Kit

// The rematch over a finished online game: the two partnerships' player cards, each with the markers of
// the win streak it carries on, the wait for everyone to ask, and the way out.
Item {
    id: screen
    objectName: "PlayAgain"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int cardWidth: 280
    readonly property int cardHeight: 400
    readonly property int markerSize: 56
    readonly property int panelWidth: 960

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: screen.panelWidth
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth

        Column {
            width: parent.width
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: Theme.squareButton

                Heading {
                    objectName: "Title"
                    anchors.centerIn: parent
                    maximumLineCount: 1
                    text: "Rematch"
                }

                CloseButton {
                    objectName: "Close"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Repeater {
                model: [
                    { name: "UsTitle", title: "US", colour: Theme.us, seats: [0, 2] },
                    { name: "ThemTitle", title: "THEM", colour: Theme.them, seats: [1, 3] }
                ]
                delegate: Column {
                    required property var modelData
                    width: parent.width
                    spacing: Theme.spacingSmall

                    Text {
                        objectName: modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.title
                        font.family: Theme.bodyFont
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontSmall
                        color: modelData.colour
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2 * Theme.spacing

                        Repeater {
                            model: modelData.seats
                            delegate: Column {
                                required property int modelData
                                spacing: Theme.spacingSmall

                                Item {
                                    objectName: "Profile" + modelData
                                    width: screen.cardWidth
                                    height: screen.cardHeight
                                }

                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    height: screen.markerSize
                                    spacing: Theme.spacingSmall
                                    Repeater {
                                        model: 2
                                        delegate: Image {
                                            required property int index
                                            objectName: "Streak" + parent.parent.modelData + "_" + index
                                            width: screen.markerSize
                                            height: screen.markerSize
                                            sourceSize: Qt.size(width, height)
                                            source: screen.icons + "Spade.svg"
                                            visible: false
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Label {
                objectName: "status"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                text: "Waiting for everyone to ask for another game..."
            }
        }
    }
}
