import QtQuick

// The strip along the top of a screen that carries one line of news. A line too long for the strip
// runs past from right to left, over and over; a shorter one stands in the middle. The strip takes the
// line as its `text`; its `label` is the line itself, for a template that names it.
Rectangle {
    id: ticker

    property alias text: line.text
    readonly property alias label: line
    readonly property bool runs: line.implicitWidth > width - 2 * Theme.margin
    property real offset: 0

    implicitWidth: Theme.canvasWidth
    implicitHeight: Theme.tickerHeight
    color: Theme.ticker
    clip: true

    Text {
        id: line
        x: ticker.runs ? ticker.offset : (ticker.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: Theme.bodyFont
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }

    NumberAnimation on offset {
        running: ticker.runs && ticker.visible
        loops: Animation.Infinite
        from: ticker.width
        to: -line.implicitWidth
        duration: (ticker.width + line.implicitWidth) * 1000 / Theme.tickerSpeed
    }
}
