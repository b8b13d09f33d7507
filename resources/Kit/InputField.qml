import QtQuick
import QtQuick.Templates as T

// A one-line field the player types into, with its placeholder shown while it is empty.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)

    leftPadding: Theme.panelPadding
    rightPadding: Theme.panelPadding
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    // A long name shows from its start until the player types in it; then it follows the cursor.
    autoScroll: activeFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    font.family: Theme.bodyFont
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.selection
    selectedTextColor: Theme.textOnGold

    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        visible: control.length === 0 && control.preeditText === ""
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: Theme.fieldWidth
        implicitHeight: Theme.fieldHeight
        radius: Theme.fieldRadius
        color: Theme.field
        border.width: Theme.borderWidth
        border.color: control.activeFocus ? Theme.fieldFocus : Theme.fieldBorder
    }
}
