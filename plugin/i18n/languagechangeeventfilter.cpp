#include "i18n/languagechangeeventfilter.h"

#include <QCoreApplication>
#include <QEvent>

bool LanguageChangeEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        Q_EMIT languageChangeEvent();
    }
    // Never consumed: the application and its other filters see the event too.
    return QObject::eventFilter(watched, event);
}
