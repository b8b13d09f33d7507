import QtQuick
import QtQuick.Templates as T

// A rounded panel that groups what lies on it; it sizes itself to its one child and its padding.
T.Pane {
    id: control

    property color borderColor: Theme.panelBorder
    property int borderWidth: Theme.borderWidth

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)

    padding: Theme.panelPadding

    // A plain content item: the one a pane makes for itself is named after the component, and the game
    // finds things by name.
    contentItem: Item {}

    background: PanelFace {
        border.width: control.borderWidth
        border.color: control.borderColor
    }
}
