import QtQuick
import QtQuick.Templates as T
import Kit

// The credits: a heading, the text that scrolls by itself, and the game's version at the bottom.
Item {
    id: screen

    readonly property int versionHeight: Theme.touchTarget

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Item {
        id: header
        x: Theme.margin
        y: Theme.tickerHeight + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: Theme.squareButton

        Heading {
            objectName: "Title"
            anchors.centerIn: parent
            text: "Credits"
        }

        CloseButton {
            objectName: "Close"
            anchors.right: parent.right
        }
    }

    Panel {
        id: body
        x: Theme.margin
        y: header.y + header.height + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - Theme.bannerHeight - Theme.margin - screen.versionHeight - Theme.spacing

        ScrollList {
            objectName: "scrollRect"
            width: parent.width
            height: parent.height
            interactive: false

            Label {
                objectName: "creditsText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.3
                text: "VALKRIN SPADES\n\n\nA game of partnership Spades\nset in a city card room after dark\n\n\nGame design\nThe Valkrin Spades team\n\nProgramming\nThe Valkrin Spades team\n\nArt and cards\nDrawn by hand for this game\n\nMusic and sound\nMade for this game, note by note\n\nType\nRoboto Slab and Cabin\n\n\nThanks\nTo everyone who sat down at our tables,\ncounted their bags\nand bid nil when it mattered.\n\n\nSee you at the table."
            }
        }
    }

    T.AbstractButton {
        objectName: "AppVersion"
        x: Theme.margin
        y: body.y + body.height + Theme.spacing
        width: parent.width - 2 * Theme.margin
        height: screen.versionHeight
        text: "Version 1.0"

        contentItem: Label {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
            text: parent.text
        }
    }
}
