import QtQuick

// A message or question over the screen: it dims the whole canvas and takes every touch meant for what
// lies under it. Its content sits on the gold-bordered child named "Panel", which is what slides in and
// out, so the panel is placed by its x and y and never by anchors.
Item {
    id: popup

    default property alias content: panel.contentData
    property alias panelWidth: panel.width

    implicitWidth: Theme.canvasWidth
    implicitHeight: Theme.canvasHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Panel {
        id: panel
        objectName: "Panel"
        x: (popup.width - width) / 2
        y: (popup.height - height) / 2
        width: popup.width - 2 * Theme.popupInset
        padding: Theme.margin
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth
    }
}
