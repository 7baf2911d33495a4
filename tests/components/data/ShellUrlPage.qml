import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Q.Page {
    property int number: 0
    title: "Page from a URL " + number
}
