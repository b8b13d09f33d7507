import QtQuick
import Kit

// The partnership's total, which the player may change now that every seat has bid. It lies over the
// middle of the table and leaves the hand in view, undimmed.
Item {
    objectName: "PlayerAdjustBid"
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
                text: "Team Bid"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3 * Theme.spacing
                Text {
                    objectName: "usBidText"
                    textFormat: Text.StyledText
                    horizontalAlignment: Text.AlignHCenter
                    text: ""
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.fontLarge
                    color: Theme.us
                }
                Text {
                    objectName: "themBidText"
                    textFormat: Text.StyledText
                    horizontalAlignment: Text.AlignHCenter
                    text: ""
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.fontLarge
                    color: Theme.them
                }
            }
            Text {
                objectName: "booksText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0"
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontHeading
                color: Theme.heading
            }
            Slider {
                objectName: "slider"
                width: parent.width
                from: 4
                to: 13
                stepSize: 1
                snapMode: Slider.SnapAlways
            }
            MainButton {
                objectName: "Bid"
                width: parent.width
                text: "CONFIRM"
            }
        }
    }
}
