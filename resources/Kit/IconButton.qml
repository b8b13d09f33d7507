import QtQuick
import QtQuick.Templates as T

// A button that is mostly its icon, with an optional caption under it (Store, Goals, Options).
// Without a caption it is a square.
T.Button {
    id: control

    // The sound of the player's press, by the game's name for it; the game plays it.
    property string pressSound: "buttonPress"

    readonly property bool captioned: text !== "" && display !== T.AbstractButton.IconOnly

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitBackgroundHeight

    padding: Theme.spacingSmall
    topPadding: 0
    bottomPadding: Theme.lipHeight
    spacing: Theme.spacingSmall / 2
    display: T.AbstractButton.TextUnderIcon
    opacity: enabled ? 1 : Theme.disabledOpacity

    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: Theme.fontSmall

    background: ButtonFace {
        implicitWidth: control.captioned ? Theme.iconButtonWidth : Theme.squareButton
        implicitHeight: control.captioned ? Theme.iconButtonHeight : Theme.squareButton
        control: control
    }

    contentItem: ButtonContent {
        control: control
        color: control.enabled ? Theme.text : Theme.textSecondary
    }
}
