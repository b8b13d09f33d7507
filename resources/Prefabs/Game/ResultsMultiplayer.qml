import QtQuick

// The score sheet of an online game, which closes itself after its countdown.
ScoreSheet {
    objectName: "ResultsMultiplayer"
    online: true
}
