import QtQuick 2.15

// Fixture: a delegate that does not parse.
Rectangle {
    width: 100
    implicitHeight: 30
    color: "red" "blue"
}
