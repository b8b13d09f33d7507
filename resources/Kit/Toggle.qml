import QtQuick
import QtQuick.Templates as T

// An on/off switch, with its text on the left when it has one and the switch at the right edge.
T.Switch {
    id: control

    // The sound of the player's press, by the game's name for it; the game plays it.
    property string pressSound: "togglePress"

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitIndicatorHeight, implicitContentHeight)

    padding: 0
    rightPadding: text !== "" ? implicitIndicatorWidth + spacing : implicitIndicatorWidth
    spacing: Theme.spacing
    opacity: enabled ? 1 : Theme.disabledOpacity

    font.family: Theme.bodyFont
    font.pixelSize: Theme.fontBody

    indicator: Rectangle {
        implicitWidth: Theme.switchWidth
        implicitHeight: Theme.switchHeight
        x: control.width - width
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.switchOn : Theme.track
        border.width: Theme.borderWidth
        border.color: control.checked ? Theme.switchOn : Theme.fieldBorder

        Rectangle {
            readonly property real inset: Theme.switchInset
            x: control.checked ? parent.width - width - inset : inset
            y: inset
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            color: control.enabled ? Theme.knob : Theme.textSecondary

            Behavior on x {
                NumberAnimation { duration: Theme.quickMotion; easing.type: Easing.OutCubic }
            }
        }
    }

    contentItem: Text {
        visible: control.text !== ""
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? Theme.text : Theme.textSecondary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
