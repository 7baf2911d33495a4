import QtQuick 2.15

Item {
    property int value: 0
    property string title: "Simple"
}
