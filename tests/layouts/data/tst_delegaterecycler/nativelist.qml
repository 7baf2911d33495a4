import QtQuick 2.15
import org.vesk.quillora.layoutstest 1.0

// A list of recyclers of "nativeComponent", a component made in C++.
ListView {
    width: 100
    height: 100
    cacheBuffer: 0
    model: 50
    delegate: DelegateRecycler {
        width: 100
        height: 20
        sourceComponent: nativeComponent
    }
}
