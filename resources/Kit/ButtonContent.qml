import QtQuick
import QtQuick.Templates as T

// What a button shows on its face: its icon and its text, beside or under each other as the button's
// display asks, moving down with the face when it sinks. Text that doesn't fit is elided.
Item {
    id: content

    required property T.AbstractButton control
    property color color: Theme.text

    readonly property bool showsIcon: control.icon.source.toString() !== ""
                                      && control.display !== T.AbstractButton.TextOnly
    readonly property bool showsText: control.text !== "" && control.display !== T.AbstractButton.IconOnly
    readonly property bool stacked: control.display === T.AbstractButton.TextUnderIcon

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight
    transform: Translate { y: content.control.down || !content.control.enabled ? Theme.lipHeight : 0 }

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: content.stacked ? 1 : 2
        spacing: content.control.spacing
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Image {
            visible: content.showsIcon
            source: content.control.icon.source
            width: content.control.icon.width
            height: content.control.icon.height
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            visible: content.showsText
            width: Math.min(Math.ceil(implicitWidth), content.stacked || !content.showsIcon
                                           ? content.width : content.width - content.control.icon.width - grid.spacing)
            text: content.control.text
            textFormat: Text.PlainText
            font: content.control.font
            color: content.color
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
