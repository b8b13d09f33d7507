import QtQuick
import Kit

// One goal: the check mark once it counts, its title and feat, its reward, and claim or earn again.
ListRow {
    id: row
    objectName: "GoalRow"

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int actionWidth: 300

    picture: icons + "Star.svg"
    titleLabel.objectName: "title"
    descriptionLabel.objectName: "description"

    Image {
        objectName: "checkmark"
        parent: row.pictureImage
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.iconSize * 1.5
        height: Theme.iconSize * 1.5
        sourceSize: Qt.size(width, height)
        source: row.icons + "Check.svg"
        visible: false
    }

    Row {
        spacing: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.inlineIconSize
            height: Theme.inlineIconSize
            sourceSize: Qt.size(width, height)
            source: row.icons + "Coin.svg"
        }

        Text {
            objectName: "coins"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.pixelSize: Theme.fontAmount
            color: Theme.heading
            text: "1,000"
        }
    }

    Item {
        width: row.actionWidth
        height: Theme.buttonHeight

        MainButton {
            objectName: "claimButton"
            anchors.fill: parent
            text: "CLAIM"
            enabled: false
        }

        Button {
            objectName: "earnAgain"
            anchors.fill: parent
            text: "Earn again"
            icon.source: row.icons + "Video.svg"
            visible: false
        }
    }
}
