import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T

// A choice of one from a list, which opens under the field when tapped.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)

    leftPadding: Theme.panelPadding
    rightPadding: Theme.panelPadding + Theme.arrowWidth + Theme.spacing
    topPadding: 0
    bottomPadding: 0
    opacity: enabled ? 1 : Theme.disabledOpacity

    font.family: Theme.bodyFont
    font.pixelSize: Theme.fontBody

    delegate: T.ItemDelegate {
        id: option

        width: ListView.view.width
        implicitHeight: Theme.optionHeight
        leftPadding: Theme.panelPadding - Theme.popupPadding
        rightPadding: leftPadding
        highlighted: control.highlightedIndex === index
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        font: control.font

        contentItem: Text {
            text: option.text
            textFormat: Text.PlainText
            font: option.font
            color: control.currentIndex === index ? Theme.heading : Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: Theme.fieldRadius
            color: option.highlighted || option.down ? Theme.buttonTop : "transparent"
        }
    }

    indicator: Shape {
        x: control.width - width - Theme.panelPadding
        y: (control.height - height) / 2
        width: Theme.arrowWidth
        height: Theme.arrowHeight
        rotation: control.popup.visible ? 180 : 0

        ShapePath {
            strokeColor: Theme.heading
            strokeWidth: Theme.arrowStroke
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: Theme.arrowStroke / 2
            startY: Theme.arrowStroke / 2
            PathLine { x: Theme.arrowWidth / 2; y: Theme.arrowHeight - Theme.arrowStroke / 2 }
            PathLine { x: Theme.arrowWidth - Theme.arrowStroke / 2; y: Theme.arrowStroke / 2 }
        }
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: Theme.fieldWidth
        implicitHeight: Theme.fieldHeight
        radius: Theme.fieldRadius
        color: Theme.field
        border.width: Theme.borderWidth
        border.color: control.down || control.popup.visible ? Theme.fieldFocus : Theme.fieldBorder
    }

    popup: T.Popup {
        y: control.height + Theme.spacingSmall
        width: control.width
        height: Math.min(implicitHeight, control.Window.height - topMargin - bottomMargin)
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: Theme.popupPadding
        topMargin: Theme.margin
        bottomMargin: Theme.bannerHeight + Theme.margin

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: Theme.fieldRadius
            color: Theme.panel
            border.width: Theme.borderWidth
            border.color: Theme.fieldFocus
        }
    }
}
