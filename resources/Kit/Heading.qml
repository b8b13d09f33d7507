import QtQuick

// A heading in the display type and heading gold, on at most two lines.
Text {
    textFormat: Text.PlainText
    font.family: Theme.headingFont
    font.weight: Font.Bold
    font.pixelSize: Theme.fontHeading
    color: Theme.heading
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
}
