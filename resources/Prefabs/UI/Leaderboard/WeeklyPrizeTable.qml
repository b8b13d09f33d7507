import QtQuick
import Kit

// One prize of a board: the table skin that a final rank earns, with its title and what it says of itself.
ListRow {
    pictureImage.objectName: "image"
    titleLabel.objectName: "title"
    descriptionLabel.objectName: "description"
}
