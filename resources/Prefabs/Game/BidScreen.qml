import QtQuick
import Kit

// The player's bid: how many books, and how many more might come, with the partner's bid for reference.
// It lies over the middle of the table and leaves the hand in view, undimmed, to bid by.
Item {
    objectName: "BidScreen"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Between the side seats and under the partner, so that every seat's bid badge stays in view.
    Panel {
        x: 250
        y: 570
        width: parent.width - 2 * x
        padding: Theme.margin
        borderColor: Theme.popupBorder
        borderWidth: Theme.popupBorderWidth

        Column {
            width: parent.width
            spacing: Theme.spacing

            Heading {
                objectName: "Title"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Your Bid"
            }
            Label {
                objectName: "partnerBidText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Label { objectName: "booksTitle"; anchors.verticalCenter: parent.verticalCenter; text: "Books" }
                Text {
                    objectName: "booksText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontHeading
                    color: Theme.heading
                }
            }
            Slider {
                objectName: "slider"
                width: parent.width
                from: 0
                to: 13
                stepSize: 1
                snapMode: Slider.SnapAlways
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Label { objectName: "possiblesTitle"; anchors.verticalCenter: parent.verticalCenter; text: "Possibles" }
                Text {
                    objectName: "possiblesText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontLarge
                    color: Theme.text
                }
            }
            Slider {
                objectName: "possiblesSlider"
                width: parent.width
                from: 0
                to: 3
                stepSize: 1
                snapMode: Slider.SnapAlways
            }
            MainButton {
                objectName: "Bid"
                width: parent.width
                text: "BID"
            }
        }
    }
}
