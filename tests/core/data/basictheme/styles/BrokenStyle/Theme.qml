import QtQuick 2.15
import org.vesk.quillora 2.16

BasicThemeDefinition {
    textColor: "#102030"
    noSuchProperty: 1
}
