import QtQuick
import Kit

// One place on a board: the rank, the player's picture in the chosen frame, the name on the chosen
// nameplate with the location under it, and the wins; a gold edge marks the local player's row.
Item {
    id: row

    readonly property int rowHeight: 168
    readonly property int rankWidth: 110
    readonly property int portraitSize: 132
    // The picture fills the frame's ring: its inner edge lies at 126 of the frame's 160 radius.
    readonly property int pictureSize: Math.round(portraitSize * 126 / 160)
    readonly property int plateWidth: 330
    readonly property int plateHeight: 74
    readonly property int winsWidth: 150

    width: parent ? parent.width : Theme.canvasWidth - 2 * Theme.margin
    height: rowHeight

    Panel {
        anchors.fill: parent
        padding: Theme.spacingSmall

        Text {
            objectName: "rank"
            anchors.verticalCenter: parent.verticalCenter
            width: row.rankWidth
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.pixelSize: Theme.fontTitle
            color: Theme.heading
            text: "-"
        }

        Item {
            id: portrait
            x: row.rankWidth
            anchors.verticalCenter: parent.verticalCenter
            width: row.portraitSize
            height: row.portraitSize

            Image {
                objectName: "frameBGImage"
                anchors.fill: parent
                sourceSize: Qt.size(width, height)
            }

            Image {
                objectName: "avatarImage"
                anchors.centerIn: parent
                width: row.pictureSize
                height: row.pictureSize
                sourceSize: Qt.size(width, height)
                source: "../../../Images/Avatars/Guest.svg"
            }

            Image {
                objectName: "socialImage"
                anchors.centerIn: parent
                width: row.pictureSize
                height: row.pictureSize
                fillMode: Image.PreserveAspectCrop
                visible: false
            }

            Image {
                objectName: "frameImage"
                anchors.fill: parent
                sourceSize: Qt.size(width, height)
            }
        }

        Column {
            x: portrait.x + portrait.width + Theme.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - row.winsWidth - Theme.spacingSmall
            spacing: 0

            Image {
                objectName: "nameplateImage"
                width: Math.min(row.plateWidth, parent.width)
                height: row.plateHeight
                sourceSize: Qt.size(width, height)

                Text {
                    objectName: "displayName"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacing
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont
                    font.weight: Font.DemiBold
                    font.pixelSize: Theme.fontSmall
                    color: Theme.text
                    style: Text.Outline
                    styleColor: Theme.shadow
                    elide: Text.ElideRight
                    text: "No winner yet"
                }
            }

            Row {
                width: parent.width
                spacing: Theme.spacingSmall

                Text {
                    objectName: "location"
                    width: Math.min(implicitWidth, parent.width * 2 / 3)
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.fontMinimum
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "platform"
                    width: parent.width - x
                    textFormat: Text.PlainText
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.fontMinimum
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
        }

        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.winsWidth

            Text {
                objectName: "wins"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.family: Theme.headingFont
                font.weight: Font.Bold
                font.pixelSize: Theme.fontTitle
                color: Theme.text
            }

            Text {
                objectName: "WinsCaption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.family: Theme.bodyFont
                font.pixelSize: Theme.fontMinimum
                color: Theme.textSecondary
                text: "wins"
            }
        }
    }

    Rectangle {
        objectName: "highlightImage"
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.width: Theme.popupBorderWidth
        border.color: Theme.popupBorder
        visible: false
    }
}
