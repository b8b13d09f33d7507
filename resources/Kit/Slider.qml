import QtQuick
import QtQuick.Templates as T

// A level chosen by dragging a knob along a gold-filled track, left to right.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitHandleHeight + topPadding + bottomPadding)

    padding: 0
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Item {
        implicitWidth: Theme.sliderWidth
        implicitHeight: Theme.touchTarget
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.trackHeight
            radius: height / 2
            color: Theme.track
            border.width: Theme.borderWidth
            border.color: Theme.fieldBorder
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: control.handle.x - control.leftPadding + control.handle.width / 2
            height: Theme.trackHeight
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.goldTop }
                GradientStop { position: 1; color: Theme.goldBottom }
            }
        }
    }

    handle: Item {
        implicitWidth: Theme.knobSize
        implicitHeight: Theme.knobSize
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            y: Theme.shadowOffset
            width: parent.width
            height: parent.height
            radius: width / 2
            color: Theme.shadow
        }

        Rectangle {
            width: parent.width
            height: parent.height
            radius: width / 2
            scale: control.pressed ? Theme.pressedKnobScale : 1
            color: control.enabled ? Theme.knob : Theme.textSecondary
            border.width: Theme.borderWidth
            border.color: Theme.goldBottom
        }
    }
}
