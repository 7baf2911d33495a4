#ifndef QUILLORA_PLUGIN_LANGUAGECHANGEEVENTFILTER_H
#define QUILLORA_PLUGIN_LANGUAGECHANGEEVENTFILTER_H

#include <QObject>

/// Watches the application object and reports its QEvent::LanguageChange events.
class LanguageChangeEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif
