import QtQuick

// The main scene's canvas: the card room after dark, under every screen.
Item {
    objectName: "CanvasUIRoot"
    width: 1080
    height: 1920

    Rectangle {
        objectName: "Room"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0D1024" }
            GradientStop { position: 1.0; color: "#33285A" }
        }

        // The skyline: towers along the bottom, a few windows still lit.
        Repeater {
            model: [
                [0, 130, 420], [120, 90, 560], [200, 160, 360], [350, 110, 640], [450, 180, 300],
                [620, 100, 520], [710, 150, 400], [850, 90, 600], [930, 150, 460]
            ]
            delegate: Rectangle {
                id: tower
                required property var modelData
                required property int index
                readonly property int columns: Math.max(1, Math.floor((width - 24) / 34))
                readonly property int rows: Math.max(1, Math.floor((height - 60) / 48))
                x: modelData[0]
                width: modelData[1]
                height: modelData[2]
                y: 1920 - height
                color: "#151833"

                Grid {
                    x: 18
                    y: 30
                    columns: tower.columns
                    spacing: 14
                    Repeater {
                        model: tower.columns * tower.rows
                        delegate: Rectangle {
                            required property int index
                            width: 20
                            height: 34
                            color: (index * 7 + tower.index * 3) % 5 === 0 ? "#F4CE73" : "#232850"
                            opacity: 0.8
                        }
                    }
                }
            }
        }
    }
}
