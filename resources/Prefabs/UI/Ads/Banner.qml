import QtQuick
import Kit

// The banner: the strip at the foot of the canvas, which no screen puts a control in, with the game's
// own creative on it.
Item {
    objectName: "Banner"
    y: Theme.canvasHeight - Theme.bannerHeight
    width: Theme.canvasWidth
    height: Theme.bannerHeight

    BannerStrip {
        anchors.fill: parent

        Row {
            objectName: "bannerPicture"
            anchors.centerIn: parent
            spacing: Theme.spacing

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.coinSize
                height: Theme.coinSize
                sourceSize: Qt.size(width, height)
                source: Qt.resolvedUrl("../../../Images/Icons/Spade.svg")
            }

            Label {
                objectName: "bannerText"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                wrapMode: Text.NoWrap
                text: "Five cities, five tables to win. Play the locations!"
            }
        }
    }
}
