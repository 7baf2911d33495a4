#ifndef QUILLORA_PLUGIN_COPYHELPERPRIVATE_H
#define QUILLORA_PLUGIN_COPYHELPERPRIVATE_H

#include <QObject>

/// Lets the module's own components put text on the clipboard.
class CopyHelperPrivate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static void copyTextToClipboard(const QString &text);
};

#endif
