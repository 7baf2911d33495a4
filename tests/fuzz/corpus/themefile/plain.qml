import QtQuick 2.15
import org.vesk.quillora 2.16 as Q

Q.BasicThemeDefinition {
    textColor: "#102030"
    onSync: (object) => {}
}
