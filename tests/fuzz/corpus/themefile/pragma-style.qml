// Written in the days when theme files were singletons.
import QtQuick 2.15
pragma Singleton
import org.vesk.quillora 2.16

BasicThemeDefinition {
    textColor: "#102030"
    viewBackgroundColor: themeControl.viewBackground
    onSync: themeControl.record("sync " + object.objectName)
}
