import QtQuick.Templates as T

// The button that closes a popup or a panel.
IconButton {
    display: T.AbstractButton.IconOnly
    pressSound: "closePress"
    icon.source: Qt.resolvedUrl("../Images/Icons/Close.svg")
}
