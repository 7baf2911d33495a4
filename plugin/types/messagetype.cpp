#include "types/messagetype.h"

/*!
    \qmltype MessageType
    \instantiates MessageType
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-content
    \since org.vesk.quillora 2.4
    \brief The kinds of inline message, which decide its colours and icon.

    \value MessageType.Information a neutral notice
    \value MessageType.Positive    a success
    \value MessageType.Warning     something to look at
    \value MessageType.Error       a failure

    \qml
    Q.InlineMessage {
        type: Q.MessageType.Warning
        text: qsTr("The disk is almost full.")
    }
    \endqml
*/
