import QtQuick

// The score sheet of a single-player game.
ScoreSheet {
    objectName: "Results"
}
