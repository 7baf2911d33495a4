#ifndef QUILLORA_PLUGIN_LOADER_H
#define QUILLORA_PLUGIN_LOADER_H

#include <QObject>

/**
 * Carries the first loading of the translation catalogues to the application's thread: it
 * is moved there and posted a timer event, and deletes itself once it has loaded them.
 */
class Loader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    void timerEvent(QTimerEvent *event) override;
};

#endif
