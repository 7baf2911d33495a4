import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Item {
    width: 400
    height: 200

    Q.UrlButton {
        objectName: "button"
        x: 20
        y: 20
        url: "https://example.org/help?topic=links"
    }

    Q.UrlButton {
        objectName: "empty"
        x: 20
        y: 100
        text: "Nowhere"
    }
}
