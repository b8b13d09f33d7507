import QtQuick
import QtQuick.Templates as T

// One tab of a TabBar: gold while it is the chosen one, deep blue otherwise.
T.TabButton {
    id: control

    // The sound of the player's press, by the game's name for it; the game plays it.
    property string pressSound: "buttonPress"

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitBackgroundHeight

    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    topPadding: 0
    bottomPadding: Theme.lipHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: Theme.fontBody

    background: ButtonFace {
        implicitWidth: Theme.touchTarget * 2
        implicitHeight: Theme.buttonHeight
        control: control
        topColor: control.checked ? Theme.goldTop : Theme.buttonTop
        bottomColor: control.checked ? Theme.goldBottom : Theme.buttonBottom
        lipColor: control.checked ? Theme.goldLip : Theme.buttonLip
        edgeColor: control.checked ? Theme.goldEdge : Theme.buttonEdge
    }

    contentItem: ButtonContent {
        control: control
        color: control.checked ? Theme.textOnGold : control.enabled ? Theme.text : Theme.textSecondary
    }
}
