#ifndef QUILLORA_PLUGIN_MESSAGETYPE_H
#define QUILLORA_PLUGIN_MESSAGETYPE_H

#include <QObject>

/// The kinds of inline message, which decide its colours and icon.
class MessageType : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Information = 0,
        Positive,
        Warning,
        Error,
    };
    Q_ENUM(Type)

    using QObject::QObject;
};

#endif
