import QtQuick
import Kit

// The house rules of single-player games: the target, the computer's bidding, which deuce is higher,
// the double set and the on/off rules. The row of cards shows the top trumps, highest first.
SettingsScreen {
    id: screen
    title: "House Rules"

    readonly property url cards: Qt.resolvedUrl("../../../Images/Cards/Faces/")
    readonly property int cardWidth: 92
    readonly property int cardHeight: 130
    readonly property int cardStep: cardWidth + Theme.spacing
    readonly property int rowWidth: bodyWidth - 2 * Theme.panelPadding

    ScrollList {
        objectName: "RulesList"
        width: screen.bodyWidth
        height: screen.bodyHeight

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth
                spacing: Theme.spacingSmall

                // The options' wording, each under a name of its own so the player's language reaches it.
                Item {
                    visible: false

                    Text { id: score250; objectName: "Score250"; text: "250 points" }
                    Text { id: score350; objectName: "Score350"; text: "350 points" }
                    Text { id: score500; objectName: "Score500"; text: "500 points" }
                    Text { id: clock10; objectName: "Clock10"; text: "10 minutes" }
                    Text { id: clock15; objectName: "Clock15"; text: "15 minutes" }
                    Text { id: clock20; objectName: "Clock20"; text: "20 minutes" }
                    Text { id: normal; objectName: "Normal"; text: "Normal" }
                    Text { id: risky; objectName: "Risky"; text: "Risky" }
                    Text { id: half; objectName: "Half"; text: "Half" }
                    Text { id: full; objectName: "Full"; text: "Full" }
                    Text { id: off; objectName: "Off"; text: "Off" }
                }

                ChoiceRow {
                    objectName: "PlayTo"
                    text: "Play to"

                    Dropdown {
                        objectName: "scoreTargetDropdown"
                        anchors.fill: parent
                        model: [score250.text, score350.text, score500.text]
                    }

                    Dropdown {
                        objectName: "timeScoreDropDown"
                        anchors.fill: parent
                        model: [clock10.text, clock15.text, clock20.text]
                        visible: false
                    }
                }

                ChoiceRow {
                    objectName: "ComputerBidding"
                    text: "Computer bidding"

                    Dropdown {
                        objectName: "difficulty"
                        anchors.fill: parent
                        model: [normal.text, risky.text]
                    }
                }

                ChoiceRow {
                    objectName: "DoubleSet"
                    text: "Double set"

                    Dropdown {
                        objectName: "doubleSetDropDown"
                        anchors.fill: parent
                        model: [half.text, full.text, off.text]
                    }
                }

                Toggle {
                    objectName: "diamondDueceHighToggle"
                    width: parent.width
                    text: "Deuce of spades above deuce of diamonds"
                    checked: true
                }

                // The pictures stand in trump order; the game moves the two deuces. They are drawn in the
                // background but for the ace, whose lettering comes out a few pixels different there.
                Item {
                    objectName: "cardsContainer"
                    width: parent.width
                    height: screen.cardHeight

                    Image {
                        objectName: "highJoker"
                        asynchronous: true
                        x: 0
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "JokerHigh.svg"
                    }

                    Image {
                        objectName: "lowJoker"
                        asynchronous: true
                        x: screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "JokerLow.svg"
                    }

                    Image {
                        objectName: "spadesDuece"
                        asynchronous: true
                        x: 2 * screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "S2.svg"
                    }

                    Image {
                        objectName: "diamondDuece"
                        asynchronous: true
                        x: 3 * screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "D2.svg"
                    }

                    // The card after the two deuces: the ace of spades.
                    Image {
                        objectName: "diamondAce"
                        x: 4 * screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "SA.svg"
                    }
                }
            }
        }

        Panel {
            width: parent.width

            Column {
                width: screen.rowWidth

                Toggle { objectName: "bags"; width: parent.width; text: "Bags" }
                Toggle { objectName: "tenForTwo"; width: parent.width; text: "Ten for two" }
                Toggle { objectName: "firstHandOpen"; width: parent.width; text: "First hand open, no bids" }
                Toggle { objectName: "boston"; width: parent.width; text: "Boston" }
                Toggle { objectName: "timer"; width: parent.width; text: "Turn timer" }
                Toggle { objectName: "spadesLead"; width: parent.width; text: "Spades may lead before broken" }
                Toggle { objectName: "setBook"; width: parent.width; text: "Set book notice" }
                Toggle { objectName: "blind"; width: parent.width; text: "Blind bids" }
                Toggle { objectName: "powerClock"; width: parent.width; text: "Power clock" }
                Toggle { objectName: "firstHandBoard"; width: parent.width; text: "First hand board" }
            }
        }
    }
}
