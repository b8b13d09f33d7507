import QtQuick
import Kit

// One row of the table collection: the round table, its name and line, and the button that makes it
// the table of play. The chosen row wears a gold border.
ListRow {
    id: row

    pictureImage.objectName: "tableImage"
    titleLabel.objectName: "tableName"
    descriptionLabel.objectName: "tableDescription"
    picture: Qt.resolvedUrl("../../../Images/Tables/Default.svg")
    title: "OG Table"

    Rectangle {
        objectName: "tableBackground"
        parent: row.background
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.width: Theme.popupBorderWidth
        border.color: Theme.selection
        visible: false
    }

    Button {
        objectName: "selectionButton"
        width: 300
        height: Theme.compactButtonHeight
        text: selectionLabel.text

        Text {
            id: selectionLabel
            objectName: "selectionText"
            visible: false
            text: "Select"
        }
    }
}
