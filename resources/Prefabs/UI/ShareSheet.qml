import QtQuick
import Kit

// The share sheet: what is about to be shared, its subject over its text, and the ways to send it.
Popup {
    id: popup
    objectName: "ShareSheet"

    readonly property int buttonWidth: (panelWidth - 2 * Theme.margin - Theme.spacing) / 2

    Column {
        width: parent.width
        spacing: Theme.spacing

        Item {
            width: parent.width
            height: Theme.squareButton

            Heading {
                objectName: "chooserTitle"
                anchors.centerIn: parent
                text: ""
            }

            CloseButton {
                objectName: "Close"
                anchors.right: parent.right
            }
        }

        Label {
            objectName: "subject"
            width: parent.width
            font.family: Theme.headingFont
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: ""
        }

        Panel {
            width: parent.width

            Label {
                objectName: "text"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 8
                elide: Text.ElideRight
                text: ""
            }
        }

        Row {
            spacing: Theme.spacing

            Button {
                objectName: "Copy"
                width: popup.buttonWidth
                text: "Copy"
            }

            Button {
                objectName: "Email"
                width: popup.buttonWidth
                text: "E-mail"
            }
        }
    }
}
