import QtQuick
import QtQuick.Templates as T

// The body of every button: a face that stands on a lip over a soft shadow, sinks onto the lip while
// pressed, and lies flat with no lip or shadow while the button is disabled.
Item {
    id: face

    required property T.AbstractButton control
    property color topColor: Theme.buttonTop
    property color bottomColor: Theme.buttonBottom
    property color lipColor: Theme.buttonLip
    property color edgeColor: Theme.buttonEdge
    property real radius: Theme.buttonRadius

    readonly property bool sunk: control.down || !control.enabled
    readonly property real faceHeight: height - Theme.lipHeight

    Rectangle {
        visible: face.control.enabled
        y: Theme.lipHeight + Theme.shadowOffset
        width: face.width
        height: face.faceHeight
        radius: face.radius
        color: Theme.shadow
    }

    Rectangle {
        visible: face.control.enabled
        y: Theme.lipHeight
        width: face.width
        height: face.faceHeight
        radius: face.radius
        color: face.lipColor
    }

    Rectangle {
        y: face.sunk ? Theme.lipHeight : 0
        width: face.width
        height: face.faceHeight
        radius: face.radius
        border.width: Theme.borderWidth
        border.color: face.edgeColor
        gradient: Gradient {
            GradientStop { position: 0; color: face.topColor }
            GradientStop { position: 1; color: face.bottomColor }
        }
    }
}
