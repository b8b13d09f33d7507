import QtQuick
import QtQuick.Templates as T
import Kit

// The news: a popup of its own over the menus with one page per news item, the arrows that turn the
// pages, a dot for each page and the close button. Each page has its title, its picture, which plays
// or opens what the item links, its text and its button.
Popup {
    id: popup
    objectName: "Announcement"

    readonly property int pages: 5
    readonly property int pictureWidth: panelWidth - 2 * Theme.margin
    readonly property int pictureHeight: pictureWidth * 9 / 16
    readonly property url icons: Qt.resolvedUrl("../../Images/Icons/")

    Column {
        width: parent.width
        spacing: Theme.spacing

        Item {
            width: parent.width
            height: Theme.squareButton

            Heading {
                objectName: "NewsHeading"
                anchors.centerIn: parent
                text: "News"
            }

            CloseButton {
                objectName: "Close"
                anchors.right: parent.right
            }
        }

        Item {
            width: parent.width
            height: childrenRect.height

            Repeater {
                model: popup.pages

                Column {
                    objectName: "Page" + index
                    width: parent.width
                    spacing: Theme.spacing
                    visible: index === 0

                    Heading {
                        objectName: "Title" + index
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: ""
                    }

                    T.AbstractButton {
                        objectName: "Thumbnail"
                        width: parent.width
                        height: popup.pictureHeight

                        contentItem: Item {
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.fieldRadius
                                color: Theme.divider
                            }

                            Image {
                                objectName: "Picture" + index
                                anchors.fill: parent
                                sourceSize: Qt.size(width, height)
                                fillMode: Image.PreserveAspectFit
                                source: popup.icons + "News.svg"
                            }
                        }
                    }

                    Label {
                        objectName: "Description" + index
                        width: parent.width
                        height: Theme.fontBody * 6
                        wrapMode: Text.WordWrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                        text: ""
                    }

                    MainButton {
                        objectName: "More" + index
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width * 3 / 4
                        text: ""
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Theme.squareButton

            IconButton {
                objectName: "Left"
                display: T.AbstractButton.IconOnly
                icon.source: popup.icons + "Back.svg"
            }

            Row {
                anchors.centerIn: parent
                spacing: Theme.spacing

                Repeater {
                    model: popup.pages

                    Item {
                        objectName: "Dot" + index
                        width: Theme.spacing
                        height: Theme.spacing

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.heading
                        }

                        Rectangle {
                            objectName: "DotOff" + index
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.divider
                        }
                    }
                }
            }

            IconButton {
                objectName: "Right"
                anchors.right: parent.right
                display: T.AbstractButton.IconOnly
                icon.source: popup.icons + "Forward.svg"
            }
        }
    }
}
