import QtQuick.Templates as T

// The button that leaves a screen for the one before it.
IconButton {
    display: T.AbstractButton.IconOnly
    icon.source: Qt.resolvedUrl("../Images/Icons/Back.svg")
}
