import QtQuick

// One row of a list on a panel of its own: a picture, a title, a description under it, and the row's
// buttons at its lower right. The buttons are whatever the template places inside the row. A template
// names the parts that the game fills in, e.g. `titleLabel.objectName: "Name"`.
Panel {
    id: row

    property alias picture: image.source
    property alias title: titleText.text
    property alias description: descriptionText.text
    readonly property alias pictureImage: image
    readonly property alias titleLabel: titleText
    readonly property alias descriptionLabel: descriptionText
    default property alias actions: actionRow.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    padding: Theme.rowPadding
    contentHeight: Math.max(image.visible ? image.height : 0,
                            texts.implicitHeight + Theme.spacingSmall + actionRow.implicitHeight)

    // Drawn in the background, so that a list's rows are made without waiting for their pictures.
    Image {
        id: image
        visible: source.toString() !== ""
        asynchronous: true
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.rowPicture
        height: Theme.rowPicture
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }

    Column {
        id: texts
        x: image.visible ? image.width + Theme.spacing : 0
        width: parent.width - x
        spacing: Theme.spacingSmall / 2

        Text {
            id: titleText
            width: parent.width
            textFormat: Text.PlainText
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.pixelSize: Theme.fontLarge
            color: Theme.text
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Text {
            id: descriptionText
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            font.family: Theme.bodyFont
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall
    }
}
