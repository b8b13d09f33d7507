import QtQuick
import QtQuick.Templates as T

// A row of TabButtons of equal width, one of which is chosen (Daily, Weekly, Monthly).
T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)

    spacing: Theme.spacingSmall

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        highlightMoveDuration: 0
    }
}
