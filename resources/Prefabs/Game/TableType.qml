import QtQuick
import Kit

// Never shown: one line in each type and size that the card table sets when it opens, made while the
// main menu waits for the player, so that the table's frame finds its type sizes loaded.
Item {
    objectName: "TableType"
    visible: false

    Repeater {
        model: [
            { family: Theme.bodyFont, weight: Font.Normal, size: Theme.fontMinimum },
            { family: Theme.bodyFont, weight: Font.Bold, size: Theme.fontMinimum },
            { family: Theme.bodyFont, weight: Font.Normal, size: Theme.fontSmall },
            { family: Theme.bodyFont, weight: Font.DemiBold, size: Theme.fontSmall },
            { family: Theme.bodyFont, weight: Font.Bold, size: Theme.fontSmall },
            { family: Theme.bodyFont, weight: Font.DemiBold, size: Theme.fontBody },
            { family: Theme.headingFont, weight: Font.Bold, size: Theme.fontSmall },
            { family: Theme.headingFont, weight: Font.Bold, size: Theme.fontBody },
            { family: Theme.headingFont, weight: Font.Bold, size: Theme.fontLarge },
            { family: Theme.headingFont, weight: Font.Bold, size: Theme.fontScore }
        ]
        delegate: Text {
            required property var modelData
            text: "0"
            font.family: modelData.family
            font.weight: modelData.weight
            font.pixelSize: modelData.size
        }
    }

    // The partnerships' win streaks: a spade in the default type, which draws it from a fallback font.
    Text {
        text: "\u2660"
        font.pixelSize: Theme.fontSmall
    }
}
