import QtQuick
import Kit

// The table store: the tiles are made in the list, one for each table on offer.
StoreScreen {
    id: screen
    title: "Tables"

    ScrollList {
        objectName: "tableList"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
