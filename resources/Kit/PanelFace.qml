import QtQuick

// A panel's look alone, for a panel whose content lays itself out: far cheaper to make than a panel
// that sizes itself to its content.
Rectangle {
    radius: Theme.radius
    color: Theme.panel
    border.width: Theme.borderWidth
    border.color: Theme.panelBorder
}
