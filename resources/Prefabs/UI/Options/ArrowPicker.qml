import QtQuick
import Kit

// One picker of a look: what it picks on the left, then an arrow each side of the picture and its name.
// A template names its parts, e.g. `leftName: "FrameLeft"`.
Item {
    id: picker

    property alias caption: captionLabel.text
    property string captionName: "Caption"
    property string leftName: "Left"
    property string rightName: "Right"
    property string pictureName: "picture"
    property string textName: "pictureText"
    property int pictureSize: 150
    property int pictureWidth: pictureSize
    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")

    width: parent ? parent.width : implicitWidth
    implicitWidth: Theme.canvasWidth - 2 * (Theme.margin + Theme.panelPadding)
    height: pictureSize + Theme.fontBody + Theme.spacingSmall

    Label {
        id: captionLabel
        objectName: picker.captionName
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        color: Theme.textSecondary
        maximumLineCount: 2
    }

    IconButton {
        objectName: picker.leftName
        anchors.left: captionLabel.right
        anchors.verticalCenter: parent.verticalCenter
        display: IconButton.IconOnly
        icon.source: picker.icons + "Back.svg"
    }

    Item {
        id: middle
        anchors.left: captionLabel.right
        anchors.leftMargin: Theme.squareButton + Theme.spacing
        anchors.right: parent.right
        anchors.rightMargin: Theme.squareButton + Theme.spacing
        height: parent.height

        Image {
            objectName: picker.pictureName
            asynchronous: true
            anchors.horizontalCenter: parent.horizontalCenter
            width: picker.pictureWidth
            height: picker.pictureSize
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }

        Label {
            objectName: picker.textName
            anchors.bottom: parent.bottom
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            text: ""
        }
    }

    IconButton {
        objectName: picker.rightName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        display: IconButton.IconOnly
        icon.source: picker.icons + "Forward.svg"
    }
}
