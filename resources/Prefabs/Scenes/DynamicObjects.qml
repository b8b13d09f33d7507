import QtQuick

// The layer of the canvas where screens and popups are made.
Item {
    objectName: "DynamicObjects"
    anchors.fill: parent
}
