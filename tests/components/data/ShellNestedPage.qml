import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Q.Page {
    title: "Nested"
    function windowFromHere() {
        return applicationWindow();
    }
}
