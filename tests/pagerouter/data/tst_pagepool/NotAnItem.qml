import QtQml 2.15

QtObject {
    property int value: 0
}
