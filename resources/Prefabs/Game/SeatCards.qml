import QtQuick
import Kit

// The four seats' player cards, each behind its seat, laid out as the table's seats. A table of one
// device has no one to befriend, so it takes these alone; an online table's add the friend buttons
// (SeatProfiles).
Item {
    id: layer
    objectName: "SeatProfiles"

    readonly property int seatWidth: 240
    readonly property int seatHeight: 230

    anchors.fill: parent

    Item { objectName: "SeatCard0"; x: 10; y: 1200; width: layer.seatWidth; height: layer.seatHeight }
    Item { objectName: "SeatCard1"; x: layer.width - 10 - width; y: 760; width: layer.seatWidth; height: layer.seatHeight }
    Item { objectName: "SeatCard2"; x: (layer.width - width) / 2; y: 330; width: layer.seatWidth; height: layer.seatHeight }
    Item { objectName: "SeatCard3"; x: 10; y: 760; width: layer.seatWidth; height: layer.seatHeight }
}
