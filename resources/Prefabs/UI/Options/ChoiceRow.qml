import QtQuick
import Kit

// One line of a settings panel: what it sets on the left, the control that sets it at the right edge.
Item {
    id: row

    property alias text: caption.text
    default property alias control: slot.data
    property int controlWidth: Theme.fieldWidth

    width: parent ? parent.width : implicitWidth
    implicitWidth: Theme.canvasWidth - 2 * (Theme.margin + Theme.panelPadding)
    height: Theme.fieldHeight

    Label {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - row.controlWidth - Theme.spacing
        elide: Text.ElideRight
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.controlWidth
        height: Theme.fieldHeight
    }
}
