import QtQuick
import Kit

// A question with a title, a message and two answers.
Popup {
    id: popup

    readonly property url icons: Qt.resolvedUrl("../../../Images/Icons/")
    readonly property int buttonWidth: (panelWidth - 2 * Theme.margin - 1 * Theme.spacing) / 2

    Column {
        width: parent.width
        spacing: Theme.spacing

        Heading {
            objectName: "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "ALERT"
            visible: text !== ""
        }

        Label {
            objectName: "Message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 6
            text: ""
            visible: text !== ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            Button {
                objectName: "No"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "No"
            }

            MainButton {
                objectName: "Yes"
                width: popup.buttonWidth
                height: Theme.buttonHeight
                text: "Yes"
            }
        }
    }
}
