import QtQuick
import QtQuick.Templates as T
import Kit

// The game's own promotion on the main scene: the ticker along the top and the house ad in the strip at
// the foot of the canvas, which opens its address when pressed.
Item {
    objectName: "HouseAd"
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Ticker {
        objectName: "TopTicker"
        width: parent.width
        visible: false
        text: ""
        Component.onCompleted: label.objectName = "tickerLine"
    }

    T.AbstractButton {
        objectName: "directAdPanel"
        y: parent.height - Theme.bannerHeight
        width: parent.width
        height: Theme.bannerHeight

        contentItem: Image {
            objectName: "directAdImage"
            fillMode: Image.Stretch
        }
    }
}
