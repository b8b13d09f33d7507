import QtQuick
import QtQuick.Templates as T

// A list of rows that scrolls up and down; the rows placed in it are stacked at its full width.
Flickable {
    id: list

    default property alias rows: column.data
    property alias spacing: column.spacing
    // The game lays rows out in whatever a list calls its contentItem, so here that is the column that
    // stacks them; the flickable's own content item still holds the column and scrolls it.
    readonly property Item contentItem: column

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    contentWidth: width
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: list.width
        spacing: Theme.spacing
    }

    T.ScrollIndicator.vertical: T.ScrollIndicator {
        id: indicator
        padding: Theme.spacingSmall

        contentItem: Rectangle {
            implicitWidth: Theme.scrollIndicatorWidth
            implicitHeight: Theme.touchTarget
            radius: width / 2
            color: Theme.textSecondary
            opacity: indicator.active && indicator.size < 1 ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: Theme.quickMotion }
            }
        }
    }
}
