import QtQuick
import QtQuick.Templates as T

// Any button but the one main action of a screen: deep blue, with an optional icon before its text.
T.Button {
    id: control

    // The sound of the player's press, by the game's name for it; the game plays it.
    property string pressSound: "buttonPress"

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, Theme.touchTarget + Theme.lipHeight)

    leftPadding: Theme.panelPadding
    rightPadding: Theme.panelPadding
    topPadding: 0
    bottomPadding: Theme.lipHeight
    spacing: Theme.spacingSmall
    opacity: enabled ? 1 : Theme.disabledOpacity

    icon.width: Theme.inlineIconSize
    icon.height: Theme.inlineIconSize
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: Math.max(Theme.fontMinimum, Math.round((height - Theme.lipHeight) * Theme.buttonFontRatio))

    background: ButtonFace {
        implicitWidth: Theme.touchTarget * 2
        implicitHeight: Theme.buttonHeight
        control: control
    }

    contentItem: ButtonContent {
        control: control
        color: control.enabled ? Theme.text : Theme.textSecondary
    }
}
