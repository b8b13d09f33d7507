import QtQuick
import QtQuick.Templates as T

// The one main action of a screen, in gold, with an optional icon before its text.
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
    font.weight: Font.Bold
    font.pixelSize: Math.max(Theme.fontMinimum, Math.round((height - Theme.lipHeight) * Theme.buttonFontRatio))

    background: ButtonFace {
        implicitWidth: Theme.touchTarget * 3
        implicitHeight: Theme.mainButtonHeight
        control: control
        topColor: Theme.goldTop
        bottomColor: Theme.goldBottom
        lipColor: Theme.goldLip
        edgeColor: Theme.goldEdge
    }

    contentItem: ButtonContent {
        control: control
        color: Theme.textOnGold
    }
}
