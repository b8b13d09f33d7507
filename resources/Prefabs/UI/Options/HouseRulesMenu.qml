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

                ChoiceRow {
                    text: "Play to"

                    Dropdown {
                        objectName: "scoreTargetDropdown"
                        anchors.fill: parent
                        model: ["250 points", "350 points", "500 points"]
                    }

                    Dropdown {
                        objectName: "timeScoreDropDown"
                        anchors.fill: parent
                        model: ["10 minutes", "15 minutes", "20 minutes"]
                        visible: false
                    }
                }

                ChoiceRow {
                    text: "Computer bidding"

                    Dropdown {
                        objectName: "difficulty"
                        anchors.fill: parent
                        model: ["Normal", "Risky"]
                    }
                }

                ChoiceRow {
                    text: "Double set"

                    Dropdown {
                        objectName: "doubleSetDropDown"
                        anchors.fill: parent
                        model: ["Half", "Full", "Off"]
                    }
                }

                Toggle {
                    objectName: "diamondDueceHighToggle"
                    width: parent.width
                    text: "Deuce of spades above deuce of diamonds"
                    checked: true
                }

                // The pictures stand in trump order; the game moves the two deuces.
                Item {
                    objectName: "cardsContainer"
                    width: parent.width
                    height: screen.cardHeight

                    Image {
                        objectName: "highJoker"
                        x: 0
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "JokerHigh.svg"
                    }

                    Image {
                        objectName: "lowJoker"
                        x: screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "JokerLow.svg"
                    }

                    Image {
                        objectName: "spadesDuece"
                        x: 2 * screen.cardStep
                        width: screen.cardWidth
                        height: screen.cardHeight
                        sourceSize: Qt.size(width, height)
                        source: screen.cards + "S2.svg"
                    }

                    Image {
                        objectName: "diamondDuece"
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
