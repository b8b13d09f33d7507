import QtQuick
import Kit
import "../Options"

// The boards for a player who hasn't signed in: the leader of each period, and the way to join them.
SettingsScreen {
    id: screen
    title: "Leaderboards"

    readonly property int rowHeight: 168
    readonly property int half: (bodyWidth - 2 * Theme.panelPadding - Theme.spacing) / 2

    Column {
        width: screen.bodyWidth
        spacing: Theme.spacing

        Label { objectName: "DailyCaption"; width: parent.width; font.weight: Font.DemiBold; text: "Today's leader" }
        Item { objectName: "dailyleader"; width: parent.width; height: screen.rowHeight }

        Label { objectName: "WeeklyCaption"; width: parent.width; font.weight: Font.DemiBold; text: "This week's leader" }
        Item { objectName: "weeklyleader"; width: parent.width; height: screen.rowHeight }

        Label { objectName: "MonthlyCaption"; width: parent.width; font.weight: Font.DemiBold; text: "This month's leader" }
        Item { objectName: "monthlyleader"; width: parent.width; height: screen.rowHeight }

        Panel {
            width: parent.width

            Column {
                width: parent.width
                spacing: Theme.spacing

                Label {
                    objectName: "JoinText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Register or log in, and every game you win puts you on the boards, with table prizes for the best of each day and week."
                }

                Row {
                    spacing: Theme.spacing

                    MainButton { objectName: "Register"; width: screen.half; height: Theme.buttonHeight; text: "Register" }
                    Button { objectName: "Login"; width: screen.half; text: "Log in" }
                }
            }
        }
    }
}
