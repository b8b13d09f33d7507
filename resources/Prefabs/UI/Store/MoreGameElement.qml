import QtQuick
import Kit

// One game of the more-games list: its logo, title and slogan, and the button that opens its store page.
ListRow {
    pictureImage.objectName: "image"
    titleLabel.objectName: "title"
    descriptionLabel.objectName: "description"

    Button {
        objectName: "Download"
        text: "Get It"
    }
}
